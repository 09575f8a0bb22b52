// The playing card, and the deal: a whole deck in the order of the stock.
#pragma once

#include <vector>

#include "Classes/BrushCore/Storage/IJsonSerializable.h"

enum VQPokerType : int {
    VQ_POKER_TYPE_SPADE = 0,
    VQ_POKER_TYPE_HEART = 1,
    VQ_POKER_TYPE_DIAMOND = 2,
    VQ_POKER_TYPE_CLUB = 3,
};

constexpr int kSuitCount = 4;
constexpr int kRankCount = 13;
constexpr int kCardCount = kSuitCount * kRankCount;
constexpr int kAce = 0;
constexpr int kKing = kRankCount - 1;

class VQPokerCard final : public JsonRecord {
public:
    VQPokerCard() = default;
    VQPokerCard(int suit, int rank, bool faceUp) : type(suit), num(rank), visible(faceUp) {}

    // The card whose GetIndex() is `index`, face down.
    static VQPokerCard FromIndex(int index) { return {index / kRankCount, index % kRankCount, false}; }

    // 0 to 51, suit by suit.
    int GetIndex() const { return type * kRankCount + num; }
    bool IsRed() const { return type == VQ_POKER_TYPE_HEART || type == VQ_POKER_TYPE_DIAMOND; }

    void Fields(JsonFields& field) override;
    bool Parse(const Json::Value& json) override;

    bool operator==(const VQPokerCard& other) const {
        return type == other.type && num == other.num && visible == other.visible;
    }
    bool operator!=(const VQPokerCard& other) const { return !(*this == other); }

    int type = VQ_POKER_TYPE_SPADE;  // the suit, a VQPokerType
    int num = kAce;                  // the rank
    bool visible = false;            // face up
};

// Cards lying on one another, the bottom card first.
using VQPokerList = std::vector<VQPokerCard>;

// The 52 cards, each once and face down, from the bottom of the stock to its top.
using VQDeal = std::vector<VQPokerCard>;

// Whether `cards` are the 52 cards once each, whichever way they face.
bool IsWholeDeck(const VQPokerList& cards);
