/*
 * Turns text into cards, desks and deals, and cards and moves back into text; reading a card
 * relies on the function that writes one, so the two notations cannot drift apart.
 */
#include "tests/support/Cards.h"

#include <sstream>
#include <stdexcept>

#include "Classes/BrushCore/Rules/VQPokerDataPro.h"

namespace test {
namespace {

std::string nameOf(const VQPokerCard& card) {
    static const std::string ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // Both fields are indexes counted from 0: num 9 with type 0 gives "10S", or "-10S" face down.
    return (card.visible ? "" : "-") + ranks[card.num] + "SHDC"[card.type];
}

VQPokerCard cardNamed(const std::string& name) {
    for (int index = 0; index < kCardCount; ++index) {
        VQPokerCard card = VQPokerCard::FromIndex(index);
        // Set before the comparison, since the name includes the minus sign: "-KS" matches only
        // once the king is face down.
        card.visible = name[0] != '-';
        if (nameOf(card) == name) return card;
    }
    throw std::invalid_argument("no such card: " + name);
}

}  // namespace

VQPokerList cards(const std::string& text) {
    VQPokerList list;
    std::istringstream names(text);
    for (std::string name; names >> name;) list.push_back(cardNamed(name));
    return list;
}

std::string textOf(const VQPokerList& cards) {
    std::string text;
    for (const VQPokerCard& card : cards) text += (text.empty() ? "" : " ") + nameOf(card);
    return text;
}

std::string textOf(const VQPokerMoveBase& step) {
    return std::to_string(step.start) + '>' + std::to_string(step.end) + ':' + std::to_string(step.num);
}

VQDeskLogic deskOf(const Piles& piles, bool draw3) {
    VQDeskLogic desk;
    desk.isDraw3 = draw3;
    for (const auto& [pile, text] : piles) desk.pokerLists.at(pile) = cards(text);
    return desk;
}

VQDeal knownDeal(bool draw3, int cardsHome) {
    const VQPokerDataPro& tables = *VQPokerDataPro::getInstance();
    // Counts from 1, so one card home is entry 0.
    return DealFromCodes((draw3 ? tables.getFlip3Data() : tables.getFlip1Data()).front().at(cardsHome - 1));
}

}  // namespace test
