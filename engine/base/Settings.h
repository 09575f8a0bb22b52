// Addresses, keys, passwords and ad ids: the settings listed in docs/settings.md.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The environment variable SOLITAIRE_<name> when it is set, else the build-time default. Never log the result.
std::string setting(std::string_view name);

}  // namespace engine
