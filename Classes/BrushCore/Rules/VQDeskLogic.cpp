/*
 * Decides which moves the board allows and carries them out. CalcMoveNum() is the one judge of a
 * move between two piles, and CalcTouchEnd() finds a tap's destination by asking it about one pile
 * after another. ExecuteStep() trusts its step, so the step must have come from these rules or be
 * the reverse of the last one played. The back of each pile is its top card, and all methods work
 * on the shared pokerLists and isDraw3.
 */
#include "Classes/BrushCore/Rules/VQDeskLogic.h"

#include <algorithm>

#include "Classes/BrushCore/Storage/JsonFields.h"

namespace {

bool FitsFoundation(const VQPokerCard& card, const VQPokerList& foundation) {
    if (foundation.empty()) return card.num == kAce;
    return card.type == foundation.back().type && card.num == foundation.back().num + 1;
}

bool FitsColumn(const VQPokerCard& card, const VQPokerList& column) {
    if (column.empty()) return card.num == kKing;
    return card.IsRed() != column.back().IsRed() && card.num == column.back().num - 1;
}

bool IsFaceDown(const VQPokerCard& card) {
    return !card.visible;
}

// The number of cards from the top of the column `source` that move onto the column `target`.
int CountRunFor(const VQPokerList& source, const VQPokerList& target) {
    // Reverse iterators walk from the top card down, so `base - top` is the number of cards lying
    // on `base`.
    const auto top = source.rbegin();
    const auto runEnd = std::find_if(top, source.rend(), IsFaceDown);
    if (top == runEnd) return 0;
    // An empty column can take only the whole face-up run, whose deepest card must be a king.
    // Otherwise ranks rise on the way down, so the first card that is high enough is the only
    // candidate, and FitsColumn() then checks its exact rank and colour. With ranks 6, 7, 8 from
    // the top and a target of rank 8, the 7 is found and 2 cards move.
    const auto base = target.empty() ? runEnd - 1 : std::find_if(top, runEnd, [&](const VQPokerCard& card) {
        return card.num >= target.back().num - 1;
    });
    return base != runEnd && FitsColumn(*base, target) ? static_cast<int>(base - top) + 1 : 0;
}

}  // namespace

VQDeskLogic::VQDeskLogic() {
    // With room for the deck in every pile, play never allocates.
    for (VQPokerList& pile : pokerLists) pile.reserve(kCardCount);
}

void VQDeskLogic::Fields(JsonFields& field) {
    std::vector<VQPokerList> piles(pokerLists.begin(), pokerLists.end());
    // Reset first, so that data without this field does not keep the draw mode of the previous
    // game.
    if (field.IsReading()) isDraw3 = false;
    field("isDraw3", isDraw3);
    field("pokerLists", piles);
    // The smaller size bounds the copy, so stored data may list fewer or more piles than the desk
    // has.
    if (field.IsReading()) std::copy_n(piles.begin(), std::min(piles.size(), pokerLists.size()), pokerLists.begin());
}

int VQDeskLogic::CalcMoveNum(VQPokerListPosition start, VQPokerListPosition end) const {
    if (!isVaildPos(start) || !isVaildPos(end) || start == end || pokerLists[start].empty()) return 0;
    const VQPokerList& source = pokerLists[start];
    const VQPokerList& target = pokerLists[end];

    if (start == VQ_POKER_LIST_CLOSE) return end == VQ_POKER_LIST_OPEN ? GetCloseOpenNum() : 0;
    // From the waste or a foundation only the top card can go to a column, so the bool serves as a
    // count of 0 or 1.
    if (isInDesk(end)) return isInDesk(start) ? CountRunFor(source, target) : FitsColumn(source.back(), target);
    if (isInFinal(end)) {
        // Foundations are not tied to suits, so a whole one may move to an empty place.
        if (isInFinal(start)) return target.empty() ? SizeOf(start) : 0;
        return FitsFoundation(source.back(), target);
    }
    return start == VQ_POKER_LIST_OPEN ? SizeOf(start) : 0;
}

VQPokerListPosition VQDeskLogic::CalcTouchEnd(VQPokerListPosition start, int count) const {
    if (count <= 0) return VQ_POKER_LIST_NONE;
    // A card on a foundation is offered only to the columns; from elsewhere the foundations come
    // first.
    const int first = isInFinal(start) ? VQ_POKER_LIST_DESK_1 : VQ_POKER_LIST_FINAL_1;
    for (int pile = first; pile < kPileCount; ++pile) {
        const auto end = static_cast<VQPokerListPosition>(pile);
        // The count must match exactly: a tap on 2 cards skips a column that would take 3.
        if (CalcMoveNum(start, end) == count) return end;
    }
    return VQ_POKER_LIST_NONE;
}

void VQDeskLogic::ExecuteStep(VQPokerStep& step) {
    VQPokerList& source = pokerLists[step.start];
    VQPokerList& target = pokerLists[step.end];
    const auto moved = source.end() - step.num;

    if (step.IsDraw() || step.IsRecycle()) {
        // Cards are turned over one by one, so their order flips: a stock ending in A, B, C puts
        // C, B, A on the waste, with A on top. Taking the draw back flips them again.
        std::reverse(moved, source.end());
        for (auto card = moved; card != source.end(); ++card) card->visible = step.IsDraw();
    }
    // A set visibleChange marks the reverse of a step that turned a card up. That card is still
    // the top of `target` here, so it must be turned down before the returning cards cover it.
    if (step.visibleChange && isInDesk(step.end) && !target.empty()) {
        target.back().visible = false;
        step.visibleChange = false;
        step.stepExtraAction = VQ_STEP_EXTRA_CLOSE_CARD;
    }
    // Copy before erasing, as `moved` points into `source`. The two piles must differ, or the
    // insertion would invalidate it.
    target.insert(target.end(), moved, source.end());
    source.erase(moved, source.end());
    if (isInDesk(step.start) && !source.empty() && !source.back().visible) {
        source.back().visible = true;
        step.visibleChange = true;
        step.stepExtraAction = VQ_STEP_EXTRA_OPEN_CARD;
    }
}

bool VQDeskLogic::IsFinished() const {
    return std::all_of(std::begin(kFoundationPiles), std::end(kFoundationPiles),
                       [this](VQPokerListPosition pile) { return SizeOf(pile) >= kRankCount; });
}

bool VQDeskLogic::IsValid() const {
    std::size_t count = 0;
    // Only the number is checked; a duplicate in place of a lost card goes unnoticed.
    for (const VQPokerList& pile : pokerLists) count += pile.size();
    return count == kCardCount;
}

int VQDeskLogic::GetCompleteCardCount() const {
    int count = 0;
    for (const auto pile : kFoundationPiles) count += SizeOf(pile);
    return count;
}

int VQDeskLogic::GetCloseOpenNum() const {
    // Drawing three from a stock of 2 takes 2. An empty stock gives 0, which GetStockStep() takes
    // as the sign to recycle.
    return std::min(SizeOf(VQ_POKER_LIST_CLOSE), isDraw3 ? 3 : 1);
}

bool VQDeskLogic::CanAutoComplete(bool strict) const {
    for (const auto column : kColumnPiles) {
        if (std::any_of(pokerLists[column].begin(), pokerLists[column].end(), IsFaceDown)) return false;
    }
    // A single card in stock and waste together is on top or one draw away, so neither draw-three
    // nor a recycle limit can block it.
    return !(strict || isDraw3) || SizeOf(VQ_POKER_LIST_CLOSE) + SizeOf(VQ_POKER_LIST_OPEN) <= 1;
}

VQPokerListPosition VQDeskLogic::FindFoundationFor(const VQPokerCard& card) const {
    for (const auto pile : kFoundationPiles) {
        if (FitsFoundation(card, pokerLists[pile])) return pile;
    }
    return VQ_POKER_LIST_NONE;
}
