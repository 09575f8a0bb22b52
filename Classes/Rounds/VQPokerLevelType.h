// The three kinds of round.
#pragma once

enum VQPokerLevelType : int {
    VQ_POKER_LEVEL_BASIC = 0,
    VQ_POKER_LEVEL_CLASSIC = 1,
    VQ_POKER_LEVEL_VEGAS = 2,
};
