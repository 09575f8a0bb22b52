// How the engine reports trouble.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Adds a line to the game's running commentary, its log, which goes to standard output. May be called from any thread.
void note(const std::string& message);

// Reports something that the game survives, such as a missing picture. May be called from any thread.
void warn(const std::string& message);

// Reports a broken invariant and ends the process.
[[noreturn]] void fail(const std::string& message);

// Warnings go to standard error, and to `observer` as well when one is set.
void observeWarnings(std::function<void(const std::string&)> observer);

}  // namespace engine
