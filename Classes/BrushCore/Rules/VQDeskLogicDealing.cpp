// Everything that puts cards in place other than a player's move.

#include <algorithm>

#include "Classes/BrushCore/Rules/VQDeskLogic.h"
#include "Classes/BrushCore/Rules/VQRandom.h"
#include "Classes/BrushCore/Runtime/Assert.h"

namespace {

// Seven columns of 1 to 7 cards: 1 + 2 + 3 + 4 + 5 + 6 + 7 = 28.
constexpr int kLaidCards = 28;

}  // namespace

void VQDeskLogic::ClearDesk() {
    // clear() keeps the capacity of the piles, so the room reserved by the constructor survives.
    for (VQPokerList& pile : pokerLists) pile.clear();
}

void VQDeskLogic::InitDeskWithCloseList(const VQDeal& deal) {
    ClearDesk();
    pokerLists[VQ_POKER_LIST_CLOSE] = deal;
}

void VQDeskLogic::ShufflePokers() {
    ShufflePokers(RandomSeed());
}

void VQDeskLogic::ShufflePokers(std::uint32_t seed) {
    VQPokerList& stock = pokerLists[VQ_POKER_LIST_CLOSE];
    // The deck joins whatever the stock already holds, so a full deck calls for an empty stock.
    // Cards go in by index, which gives the shuffle the same starting order for every seed.
    for (int index = 0; index < kCardCount; ++index) stock.push_back(VQPokerCard::FromIndex(index));
    SortRandomly(stock, seed);
}

void VQDeskLogic::PutInitPokersToDesk() {
    VQ_CHECK(SizeOf(VQ_POKER_LIST_CLOSE) >= kLaidCards, "Too few cards to lay");
    VQPokerList& stock = pokerLists[VQ_POKER_LIST_CLOSE];
    int height = 0;
    for (const auto pile : kColumnPiles) {
        VQPokerList& column = pokerLists[pile];
        ++height;
        // The top of the stock becomes the bottom of the column, as if dealt card by card. The
        // third column takes three cards, and the deepest of them ends on top, face up. From 52
        // cards, 24 remain in the stock.
        column.insert(column.end(), stock.rbegin(), stock.rbegin() + height);
        stock.erase(stock.end() - height, stock.end());
        column.back().visible = true;
    }
}

void VQDeskLogic::LayDeal(const VQDeal& deal, bool draw3) {
    isDraw3 = draw3;
    InitDeskWithCloseList(deal);
    PutInitPokersToDesk();
}

void VQDeskLogic::EasyPokers() {
    ClearDesk();
    for (int suit = 0; suit < kSuitCount; ++suit) {
        // Kings go in first, so each ace ends on top and a suit can go home without any other
        // move. The remaining columns stay empty.
        for (int rank = kKing; rank >= kAce; --rank) pokerLists[kColumnPiles[suit]].emplace_back(suit, rank, true);
    }
}

VQPokerLocation VQDeskLogic::FindLowestCard() const {
    VQPokerLocation lowest{VQ_POKER_LIST_NONE, 0};
    // Starts one above the highest rank, so even a king is accepted as the first find.
    int lowestRank = kRankCount;
    for (int number = 0; number < kPileCount; ++number) {
        const auto pile = static_cast<VQPokerListPosition>(number);
        if (isInFinal(pile)) continue;
        for (int index = 0; index < SizeOf(pile); ++index) {
            // On equal ranks the card found first stays: the lower pile number wins, then the
            // lower index.
            if (pokerLists[pile][index].num >= lowestRank) continue;
            lowest = {pile, index};
            lowestRank = pokerLists[pile][index].num;
        }
    }
    return lowest;
}

VQPokerMoveStep VQDeskLogic::FreeCard() {
    const VQPokerLocation from = FindLowestCard();
    VQ_CHECK(from.pile != VQ_POKER_LIST_NONE, "No small card");
    // A copy is needed, because the erasure below shifts the later cards into this place.
    const VQPokerCard card = CardAt(from);
    // With a full deck the lowest card always has a home. If it is a 2, all aces are already home,
    // its own among them; if it is an ace, its suit has not started and a foundation is empty.
    const VQPokerListPosition home = FindFoundationFor(card);
    VQ_CHECK(home != VQ_POKER_LIST_NONE, "Can not reach here");

    VQPokerList& source = pokerLists[from.pile];
    source.erase(source.begin() + from.index);
    // The card may have been the top one, leaving a face-down card exposed. The stock and the
    // waste keep their faces as they are.
    if (isInDesk(from.pile) && !source.empty()) source.back().visible = true;
    VQPokerCard& placed = pokerLists[home].emplace_back(card.type, card.num, true);
    // The index is read after the insertion, so it names the new card. `from` still gives the
    // place before the erasure.
    return {from, {home, SizeOf(home) - 1}, &placed};
}

// GetLayout() and ItemReShuffle() both rely on this order, which matches the cards of a layout to
// their places. The waste and the foundations take no part.
std::vector<VQPokerLocation> VQDeskLogic::GetLayoutPlaces() const {
    std::vector<VQPokerLocation> places;
    const auto addPile = [&](VQPokerListPosition pile) {
        for (int index = 0; index < SizeOf(pile); ++index) places.push_back({pile, index});
    };
    addPile(VQ_POKER_LIST_CLOSE);
    for (const auto column : kColumnPiles) addPile(column);
    return places;
}

VQPokerList VQDeskLogic::GetLayout() const {
    VQPokerList layout;
    for (const VQPokerLocation place : GetLayoutPlaces()) layout.push_back(pokerLists[place.pile][place.index]);
    return layout;
}

std::vector<VQPokerMoveStep> VQDeskLogic::ItemShuffle() {
    std::vector<VQPokerLocation> from;
    VQPokerList cards;
    for (const VQPokerLocation place : GetLayoutPlaces()) {
        if (CardAt(place).visible) continue;
        from.push_back(place);
        // The cards are copied out first, since writing them back in a new order would overwrite
        // some not yet moved.
        cards.push_back(CardAt(place));
    }
    std::vector<VQPokerLocation> to = from;
    SortRandomly(to);

    std::vector<VQPokerMoveStep> moves;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Card i goes from from[i] to to[i]. As all these places held face-down cards, the pattern
        // of open and closed cards stays the same. A card that keeps its place is still reported
        // as a move.
        CardAt(to[i]) = cards[i];
        moves.emplace_back(from[i], to[i], &CardAt(to[i]));
    }
    return moves;
}

std::vector<VQPokerMoveStep> VQDeskLogic::ItemReShuffle(VQPokerList layout) {
    const std::vector<VQPokerLocation> places = GetLayoutPlaces();
    // Part of a layout would leave some cards on the desk twice.
    if (layout.size() < places.size()) return {};

    std::vector<VQPokerMoveStep> moves;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The whole card is replaced, including whether it lies face up.
        CardAt(places[i]) = layout[i];
        moves.emplace_back(places[i], places[i], &CardAt(places[i]));
    }
    return moves;
}
