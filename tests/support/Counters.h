// Checks that the counters have caught up with the profile.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/Screens.h"

namespace test {

inline void expectCountersMatchProfile(Game& game) {
    EXPECT_EQ(navigator().GetViewChips(), game.profile().GetChips());
    EXPECT_EQ(navigator().GetViewGold(), game.profile().GetGold());
    EXPECT_EQ(navigator().GetViewLevel(), game.profile().GetCurrentLevel());
    EXPECT_EQ(navigator().GetViewExp(), game.profile().GetCurrentExp());
}

}  // namespace test
