/*
 * Maps a card to its JSON fields and tests whether a list of cards is a whole deck.
 */
#include "Classes/BrushCore/Rules/VQPokerCard.h"

#include <bitset>

#include "Classes/BrushCore/Storage/JsonFields.h"
#include "libKelSDK/core/KelLog.h"

void VQPokerCard::Fields(JsonFields& field) {
    field("type", type);
    field("num", num);
    field("visible", visible);
}

// The card is reset first, so nothing of its former value survives a parse that fails.
bool VQPokerCard::Parse(const Json::Value& json) {
    *this = {};
    if (JsonRecord::Parse(json)) return true;
    KelLog(KEL_LOG_ERROR, "Invalid json value for VQPokerCard!");
    return false;
}

bool IsWholeDeck(const VQPokerList& cards) {
    std::bitset<kCardCount> seen;
    for (const VQPokerCard& card : cards) {
        // Tested before GetIndex(), since suit 0 with rank 13 would give 13, the index of the next
        // suit's ace.
        if (card.type < 0 || card.type >= kSuitCount || card.num < kAce || card.num > kKing) return false;
        seen.set(card.GetIndex());
    }
    return cards.size() == kCardCount && seen.all();
}
