// A short way to write cards and desks in tests.
#pragma once

#include <map>
#include <ostream>
#include <string>

#include "Classes/BrushCore/Rules/VQDeskLogic.h"

namespace test {

// "-KS 10H AD": rank and suit, bottom card first; a minus sign means face down.
VQPokerList cards(const std::string& text);
std::string textOf(const VQPokerList& cards);

// "6>2:1": start, end and number of cards.
std::string textOf(const VQPokerMoveBase& step);

// The piles by number, written as for cards(); the others are empty.
using Piles = std::map<int, std::string>;
VQDeskLogic deskOf(const Piles& piles, bool draw3 = false);

// Always the same deal: one on which the hints bring exactly `cardsHome` cards home within a Vegas round's recycles.
VQDeal knownDeal(bool draw3 = false, int cardsHome = kCardCount);

}  // namespace test

inline void PrintTo(const VQPokerCard& card, std::ostream* out) {
    *out << test::textOf({card});
}
