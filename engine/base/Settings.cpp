/*
 * Looks up a setting by name in a built-in table, whose default an environment variable can
 * replace.
 */
#include "engine/base/Settings.h"

#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, const char*> kDefaults[] = {
#include "SettingDefaults.inc"
};

}  // namespace

std::string setting(std::string_view name) {
    const std::string variable = "SOLITAIRE_" + std::string(name);
    for (const auto& [known, fallback] : kDefaults) {
        // The table is checked first, so an unknown name ends in fail() even if its variable is
        // set.
        if (known != name) continue;
        const char* value = std::getenv(variable.c_str());
        return value ? value : fallback;
    }
    fail("there is no setting " + variable);
}

}  // namespace engine
