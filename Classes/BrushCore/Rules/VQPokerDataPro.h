// The prepared deals: what the generator falls back on when its trials miss the wanted number of solvable cards.
#pragma once

#include <vector>

#include "Classes/BrushCore/Rules/VQPokerCard.h"

// One table for draw one and one for draw three. A row of slot s brings exactly s + 1 cards home with
// GetLimitedRecycles() recycles; each slot has one row in every group.
class VQPokerDataPro {
public:
    using Codes = std::vector<int>;                 // a deal as card indices
    using Table = std::vector<std::vector<Codes>>;  // by group, then by slot

    static constexpr int kGroupCount = 10;
    static constexpr int kSlotCount = kCardCount;

    // No solve ends with 50 or 51 cards home, so these targets have no rows of their own and share those of 52.
    static constexpr bool HasOwnDeals(int target) { return (target >= 1 && target <= 49) || target == kCardCount; }

    // How PreparedDeals.inc spells a card index.
    static constexpr char ToLetter(int code) { return static_cast<char>(code < 26 ? 'a' + code : 'A' + code - 26); }
    static constexpr int FromLetter(char letter) { return letter >= 'a' ? letter - 'a' : letter - 'A' + 26; }

    static VQPokerDataPro* getInstance();

    Table getFlip1Data() const;
    Table getFlip3Data() const;
    // The row of a random group. A slot outside the table is logged and taken as slot 0.
    Codes getDataById(bool draw3, int slot) const;
    VQDeal getPokerData(bool draw3, int target) const;
};

VQDeal DealFromCodes(const VQPokerDataPro::Codes& codes);
