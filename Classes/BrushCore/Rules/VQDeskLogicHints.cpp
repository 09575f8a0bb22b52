// The hint is asked for at every step of every trial deal. To keep it cheap, the cards that the foundations and the
// columns are waiting for are gathered into sets first, and the move rules are consulted only for cards in a set.

#include <array>
#include <optional>

#include "Classes/BrushCore/Rules/VQDeskLogic.h"

namespace {

// One bit for each card index.
using CardSet = std::uint64_t;

constexpr CardSet SetOf(int suit, int rank) {
    return CardSet{1} << (suit * kRankCount + rank);
}

constexpr CardSet kRedAces = SetOf(VQ_POKER_TYPE_HEART, kAce) | SetOf(VQ_POKER_TYPE_DIAMOND, kAce);
constexpr CardSet kBlackAces = SetOf(VQ_POKER_TYPE_SPADE, kAce) | SetOf(VQ_POKER_TYPE_CLUB, kAce);
constexpr CardSet kAces = kRedAces | kBlackAces;
constexpr CardSet kKings = kAces << kKing;

bool Holds(CardSet set, const VQPokerCard& card) {
    return set & SetOf(card.type, card.num);
}

class HintSearch {
public:
    explicit HintSearch(const VQDeskLogic& desk) : m_desk(desk) {
        for (const auto pile : kFoundationPiles) m_wantedHome |= m_wantedBy[pile] = WantedByFoundation(Pile(pile));
        for (const auto pile : kColumnPiles) m_wantedOnColumns |= m_wantedBy[pile] = WantedByColumn(Pile(pile));
    }

    // The waste's card home, else a column's card home, else the waste's card onto a column.
    std::optional<VQPokerStep> FindSingleCardMove() const {
        if (TopIsIn(m_wantedHome, VQ_POKER_LIST_OPEN)) return Tap(VQ_POKER_LIST_OPEN);
        for (const auto column : kColumnPiles) {
            if (TopIsIn(m_wantedHome, column)) return Tap(column);
        }
        return FindWasteMove();
    }

    // The waste's card home or onto a column.
    std::optional<VQPokerStep> FindWasteMove() const {
        if (TopIsIn(m_wantedHome | m_wantedOnColumns, VQ_POKER_LIST_OPEN)) return Tap(VQ_POKER_LIST_OPEN);
        return std::nullopt;
    }

    // A move that frees a card to go home, else one that uncovers a face-down card, else one that empties a column.
    std::optional<VQPokerStep> FindColumnMove() const {
        std::optional<VQPokerStep> uncovering, emptying;
        for (const auto source : kColumnPiles) {
            const VQPokerList& cards = Pile(source);
            const CardSet run = FaceUpRunOf(cards);
            if (!(run & m_wantedOnColumns)) continue;
            for (const auto target : kColumnPiles) {
                // A run moves only onto a column that wants one of its cards.
                if (!(run & m_wantedBy[target])) continue;
                const VQPokerStep step(source, target, m_desk.CalcMoveNum(source, target));
                if (step.num == 0) continue;
                const std::size_t left = cards.size() - step.num;
                if (left == 0) {
                    if (!emptying && !Pile(target).empty()) emptying = step;
                } else if (!cards[left - 1].visible) {
                    if (!uncovering) uncovering = step;
                } else if (Holds(m_wantedHome, cards[left - 1])) {
                    return step;
                }
            }
        }
        return uncovering ? uncovering : emptying;
    }

private:
    static CardSet WantedByFoundation(const VQPokerList& pile) {
        if (pile.empty()) return kAces;
        return pile.back().num == kKing ? 0 : SetOf(pile.back().type, pile.back().num + 1);
    }

    static CardSet WantedByColumn(const VQPokerList& pile) {
        if (pile.empty()) return kKings;
        const VQPokerCard& top = pile.back();
        return top.num == kAce ? 0 : (top.IsRed() ? kBlackAces : kRedAces) << (top.num - 1);
    }

    static CardSet FaceUpRunOf(const VQPokerList& column) {
        CardSet run = 0;
        for (auto card = column.rbegin(); card != column.rend() && card->visible; ++card) {
            run |= SetOf(card->type, card->num);
        }
        return run;
    }

    const VQPokerList& Pile(VQPokerListPosition pile) const { return m_desk.pokerLists[pile]; }

    bool TopIsIn(CardSet set, VQPokerListPosition pile) const {
        return !Pile(pile).empty() && Holds(set, Pile(pile).back());
    }

    // The top card of `pile` to where a tap sends it: the first foundation, else the first column, that wants it.
    VQPokerStep Tap(VQPokerListPosition pile) const {
        int end = VQ_POKER_LIST_FINAL_1;
        while (end < VQ_POKER_LIST_NONE && !Holds(m_wantedBy[end], Pile(pile).back())) ++end;
        return {pile, static_cast<VQPokerListPosition>(end), 1};
    }

    const VQDeskLogic& m_desk;
    std::array<CardSet, kPileCount> m_wantedBy{};  // by pile, for the foundations and the columns
    CardSet m_wantedHome = 0;
    CardSet m_wantedOnColumns = 0;
};

}  // namespace

VQPokerStep VQDeskLogic::GetHintStep() const {
    const HintSearch search(*this);
    if (const auto step = search.FindSingleCardMove()) return *step;
    if (const auto step = search.FindColumnMove()) return *step;
    return GetStockStep();
}

VQPokerStep VQDeskLogic::GetHintStepAfterStockStep() const {
    if (const auto step = HintSearch(*this).FindWasteMove()) return *step;
    return GetStockStep();
}

VQPokerStep VQDeskLogic::GetStockStep() const {
    if (const int drawn = GetCloseOpenNum()) return {VQ_POKER_LIST_CLOSE, VQ_POKER_LIST_OPEN, drawn};
    if (const int waste = SizeOf(VQ_POKER_LIST_OPEN)) return {VQ_POKER_LIST_OPEN, VQ_POKER_LIST_CLOSE, waste};
    return {};
}

VQPokerStep VQDeskLogic::GetAutoCompleteHintStep() const {
    if (const auto step = HintSearch(*this).FindSingleCardMove()) return *step;
    if (SizeOf(VQ_POKER_LIST_CLOSE) > 0) return {VQ_POKER_LIST_CLOSE, VQ_POKER_LIST_OPEN, 1};
    return {};
}
