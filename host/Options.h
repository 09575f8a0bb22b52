// The desktop program's command line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/Window.h"

namespace host {

struct Options {
    bool help = false;
    std::string flavour = "lobby";
    Size size;
    std::filesystem::path dataFolder;  // absolute
    std::string serverUrl;             // empty for a server of the host's own
};

// Fills in the defaults. Throws std::runtime_error with one line for the user.
Options parseOptions(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace host
