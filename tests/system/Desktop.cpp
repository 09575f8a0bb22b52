/*
 * Runs an X server in a child process and plays a program on it through xdotool. Desktop starts
 * the server first, waits until the server's log holds the display number, and puts that number
 * into the game's command line and into the xdotool calls. Child wraps fork, exec and waitpid; its
 * one piece of state is the process id, which is 0 once the process has been reaped.
 */
#include "tests/system/Desktop.h"

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/Command.h"
#include "tests/support/Paths.h"

namespace test {
namespace {

std::string moveTo(engine::Vec2 point) {
    return " mousemove " + std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y));
}

// The server prints its number, on a line of its own, once it is ready.
std::string displayIn(const std::filesystem::path& log) {
    std::ifstream file(log);
    // A line that ends at the end of the file has no newline yet and may be half written: a log of
    // just "9" gives nothing, "99" and a newline give ":99".
    for (std::string line; std::getline(file, line) && !file.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return ":" + line;
    }
    return {};
}

}  // namespace

Child::Child(const std::vector<std::string>& command, const std::filesystem::path& log) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    m_id = fork();
    if (m_id < 0) throw std::runtime_error("cannot start " + command.front());
    if (m_id > 0) return;

    // The setting survives exec.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The duplicates do not inherit O_CLOEXEC, so they stay open in the new program while `output`
    // closes.
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    // Reached only when exec fails. _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(EXIT_FAILURE);
}

bool Child::isRunning() {
    // waitpid gives 0 while the child runs. Once it is reaped the id may belong to another
    // process, so it is cleared and never signalled again.
    if (m_id > 0 && waitpid(m_id, nullptr, WNOHANG) != 0) m_id = 0;
    return m_id > 0;
}

bool Child::stop(int signal) {
    if (m_id <= 0) return false;
    ::kill(m_id, signal);
    int status = 0;
    waitpid(std::exchange(m_id, 0), &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

Desktop::Desktop(const std::filesystem::path& folder, int width, int height)
    : m_size(std::to_string(width) + "x" + std::to_string(height)),
      m_server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", m_size + "x24"},
               folder / "display.log") {
    while ((m_display = displayIn(folder / "display.log")).empty()) {
        if (!m_server.isRunning()) throw std::runtime_error("Xvfb did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Asked politely, the server removes its socket.
Desktop::~Desktop() {
    m_server.stop(SIGTERM);
}

std::vector<std::string> Desktop::game(const std::string& flavour, const std::filesystem::path& dataFolder) const {
    return {"env",
            "-u",
            "LD_LIBRARY_PATH",
            "SOLITAIRE_SERVER_URL=",
            "DISPLAY=" + m_display,
            "SDL_VIDEODRIVER=x11",
            "SDL_AUDIODRIVER=dummy",
            buildDir() / "bin" / "solitaire",
            "--flavour",
            flavour,
            "--size",
            m_size,
            "--data-dir",
            dataFolder};
}

void Desktop::click(engine::Vec2 point) const {
    useMouse(moveTo(point) + " mousedown 1 mouseup 1");
}

void Desktop::drag(engine::Vec2 from, engine::Vec2 to) const {
    // A hand slows down towards its goal, which lets a held card catch up.
    std::string steps = moveTo(from) + " mousedown 1";
    // From x = 0 to 64 the stops are 32, 48, 56, 60, 62 and 63, then the goal itself.
    for (float left = 0.5f; left > 0.01f; left /= 2) steps += moveTo(to + (from - to) * left);
    useMouse(steps + moveTo(to) + " mouseup 1");
}

void Desktop::useMouse(const std::string& steps) const {
    const CommandResult result = runCommand("DISPLAY=" + m_display + " xdotool" + steps);
    if (result.exitCode != 0) throw std::runtime_error("xdotool failed: " + result.output);
}

}  // namespace test
