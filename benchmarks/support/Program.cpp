#include "benchmarks/support/Program.h"

#include <csignal>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/Paths.h"

namespace bench {
namespace {

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> environment() {
    std::vector<std::string> settings{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "LD_PRELOAD=" PRESENT_SPY};
    // For the caches of shaders and fonts.
    if (const char* home = std::getenv("HOME")) settings.push_back(std::string("HOME=") + home);
    return settings;
}

}  // namespace

Program::Program(std::vector<std::string> words) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

    const std::string path = test::buildDir() / "bin" / words.front();
    std::vector<std::string> settings = environment();
    const int error =
        posix_spawn(&m_id, path.c_str(), &actions, nullptr, pointersTo(words).data(), pointersTo(settings).data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + path);
    m_output = fdopen(ends[0], "r");
}

Program::~Program() {
    kill(m_id, SIGKILL);
    waitpid(m_id, nullptr, 0);
    std::fclose(m_output);
}

void Program::awaitLine(const std::string& start) {
    for (char line[256]; std::fgets(line, sizeof line, m_output);) {
        if (std::string(line).rfind(start, 0) == 0) return;
    }
    throw std::runtime_error("the program ended before it said \"" + start + "\"");
}

double residentMegabytes(pid_t process) {
    long mapped = 0, resident = 0;
    if (!(std::ifstream("/proc/" + std::to_string(process) + "/statm") >> mapped >> resident)) {
        throw std::runtime_error("cannot tell the memory of a process");
    }
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace bench
