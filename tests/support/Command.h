// Runs one of the built programs as a user would.
#pragma once

#include <string>

namespace test {

struct CommandResult {
    int exitCode;        // -1 when a signal ended it
    std::string output;  // standard output and standard error
};

// `command` is a line for the shell, in which the build's programs are on the path.
CommandResult runCommand(const std::string& command);

}  // namespace test
