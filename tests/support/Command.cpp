/*
 * Runs a shell line through a pipe, gathers its output until the end and then collects its exit
 * status.
 */
#include "tests/support/Command.h"

#include <cstdio>
#include <stdexcept>

#include <sys/wait.h>

#include "tests/support/Paths.h"

namespace test {

CommandResult runCommand(const std::string& command) {
    // The redirection comes before the command, which inherits it, so errors land in the same
    // pipe.
    const std::string line = "PATH=\"" + (buildDir() / "bin").string() + ":$PATH\"; exec 2>&1; " + command;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    char block[4096];
    while (const std::size_t count = std::fread(block, 1, sizeof block, pipe)) output.append(block, count);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace test
