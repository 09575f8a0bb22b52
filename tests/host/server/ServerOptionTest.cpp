#include <chrono>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <fstream>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "host/server/GameServer.h"
#include "host/server/LoopbackServer.h"
#include "tests/support/Paths.h"

extern char** environ;

namespace {

constexpr auto kPatience = std::chrono::seconds(60);

// The paths that a server has been asked for, in order.
class Paths {
public:
    void add(const std::string& path) {
        const std::lock_guard lock(m_mutex);
        m_paths.push_back(path);
        m_changed.notify_all();
    }

    // Waits until each of `prefixes` begins a path, and tells whether they all did in time.
    bool awaitAll(const std::vector<std::string>& prefixes) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kPatience, [&] {
            for (const std::string& prefix : prefixes) {
                if (!hasLocked(prefix)) return false;
            }
            return true;
        });
    }

private:
    bool hasLocked(const std::string& prefix) const {
        for (const std::string& path : m_paths) {
            if (path.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_paths;
};

// Runs the desktop program without a display until the end of the scope.
class Program {
public:
    Program(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
        std::vector<std::string> command = {"env",
                                            "-u",
                                            "LD_LIBRARY_PATH",
                                            "-u",
                                            "SOLITAIRE_SERVER_URL",
                                            "-u",
                                            "SOLITAIRE_ANALYTICS_ADDRESS",
                                            "SDL_VIDEODRIVER=offscreen",
                                            "SDL_AUDIODRIVER=dummy",
                                            test::buildDir() / "bin" / "solitaire"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        std::vector<char*> words;
        for (std::string& word : command) words.push_back(word.data());
        words.push_back(nullptr);

        posix_spawn_file_actions_t output;
        posix_spawn_file_actions_init(&output);
        posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawnp(&m_id, words.front(), &output, nullptr, words.data(), environ) != 0) m_id = 0;
        posix_spawn_file_actions_destroy(&output);
    }

    ~Program() {
        if (m_id <= 0) return;
        kill(m_id, SIGKILL);
        waitpid(m_id, nullptr, 0);
    }

    bool started() const { return m_id > 0; }

private:
    pid_t m_id = 0;
};

TEST(ServerOption, SendsTheGamesRequestsAndItsAnalyticsToThatServer) {
    const test::TempDir folder;
    host::GameServer game(folder.path() / "elsewhere", [] { return std::time(nullptr); });
    Paths asked;
    const host::LoopbackServer server([&](const std::string& path, const std::string& body) {
        asked.add(path);
        return game.answer(path, body);
    });

    const Program program({"--flavour", "lobby", "--size", "320x480", "--data-dir", folder.path() / "data", "--server",
                           server.url() + "/"},
                          folder.path() / "game.log");
    ASSERT_TRUE(program.started());
    EXPECT_TRUE(asked.awaitAll({"api/login", "api/settings/record", "api/bi/log_event", "ga/session_start/"}))
        << std::ifstream(folder.path() / "game.log").rdbuf();
}

}  // namespace
