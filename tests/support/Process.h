// Runs part of a test in a process of its own, since a process can start the game only once.
#pragma once

#include <functional>
#include <string>

namespace test {

// Returns what `work` returns. Its failed expectations, or its crash, fail the test. Call it while this process has
// no other thread, so before it makes a Game, Jvm or Server of its own.
std::string inOwnProcess(const std::function<std::string()>& work);

}  // namespace test
