// A stretch of play that writes every kind of stored thing.
#pragma once

#include "tests/support/Game.h"

namespace test {

// Deals a Vegas round on a theme with a wheel, moves, buys an item, clears the round and takes its payout, which
// brings a level up, and changes the settings and the server's configuration. `between` runs after each step.
void playSession(
    Game& game, const std::function<void()>& between = [] {});

}  // namespace test
