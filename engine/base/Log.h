// How the engine reports trouble.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Reports something that the game survives, such as a missing picture. May be called from any thread.
void warn(const std::string& message);

// Reports a broken invariant and ends the process.
[[noreturn]] void fail(const std::string& message);

// Warnings go to standard error, and to `observer` as well when one is set.
void observeWarnings(std::function<void(const std::string&)> observer);

}  // namespace engine
