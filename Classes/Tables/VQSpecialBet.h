// The size of the special stake, about half of a rich player's chips, and the experience that it gives.
#pragma once

#include <cstdint>

struct VQSpecialBetTerms {
    // Of the running game's player and configuration.
    static VQSpecialBetTerms Current();

    std::int64_t chips = 0;
    std::int64_t threshold = 0;  // the least chips for which there is a special stake
    int expRate = 0;
};

struct VQSpecialBet {
    static VQSpecialBet ForVegas(const VQSpecialBetTerms& terms);
    static VQSpecialBet ForClassic(const VQSpecialBetTerms& terms);

    std::int64_t bet = 0;
    int exp = 0;
};
