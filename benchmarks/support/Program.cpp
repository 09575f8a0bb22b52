/*
 * Starts a program with its output tied to a pipe, and follows its progress by reading that pipe
 * line by line. Lines passed over while waiting are gone, so waits must come in the order in which
 * the program prints.
 */
#include "benchmarks/support/Program.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace bench {
namespace {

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
    try {
        m_program = std::make_unique<test::Spawned>(std::move(words), environment(), ends[1]);
    } catch (...) {
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    // While our copy of the writing end stayed open, fgets would never see the end of the output,
    // and awaitLine would hang instead of throwing once the program ended.
    close(ends[1]);
    m_output = fdopen(ends[0], "r");
}

Program::~Program() {
    // The program goes first, so that it never writes to a pipe without a reader.
    m_program.reset();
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
    // statm counts pages: 25600 resident pages of 4096 bytes make 100 megabytes.
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace bench
