/*
 * Starts the program against a loopback server and waits until its login, settings, log and
 * analytics requests have come in. The server's handler notes each path and passes the request to
 * a GameServer, while the test's thread waits in awaitAll. Declarations run from what is used to
 * what uses it, so at the end the program object goes first and the server before the objects its
 * handler needs.
 */
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <fstream>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "host/server/GameServer.h"
#include "host/server/LoopbackServer.h"
#include "tests/support/Paths.h"
#include "tests/support/Spawned.h"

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
        // Gives up the mutex while it waits, so add can get in, and looks through the whole list
        // at each wake-up, so paths that came early count too.
        return m_changed.wait_for(lock, kPatience, [&] {
            for (const std::string& prefix : prefixes) {
                if (!hasLocked(prefix)) return false;
            }
            return true;
        });
    }

private:
    // The caller must hold the mutex. Searching with rfind from position 0 tries just the start of
    // the path.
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

TEST(ServerOption, SendsTheGamesRequestsAndItsAnalyticsToThatServer) {
    const test::TempDir folder;
    host::GameServer game(folder.path() / "elsewhere", [] { return std::time(nullptr); });
    Paths asked;
    const host::LoopbackServer server([&](const std::string& path, const std::string& body) {
        asked.add(path);
        return game.answer(path, body);
    });

    const std::filesystem::path log = folder.path() / "game.log";
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(output, 0);
    // Its environment holds no setting that would name another server.
    const test::Spawned program({"solitaire", "--flavour", "lobby", "--size", "320x480", "--data-dir",
                                 folder.path() / "data", "--server", server.url() + "/"},
                                {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, output, output);
    // The program has its own copy of the descriptor, so the log goes on filling.
    close(output);
    EXPECT_TRUE(asked.awaitAll({"api/login", "api/settings/record", "api/bi/log_event", "ga/session_start/"}))
        << std::ifstream(log).rdbuf();
}

}  // namespace
