// The numbers of the thirteen piles of a desk, and the tests that tell their kinds apart.
#pragma once

// The tests below compare these numbers, so the foundations must stay next to each other, and so
// must the columns, with the stock first and the seventh column last of the real piles.
enum VQPokerListPosition : int {
    VQ_POKER_LIST_CLOSE = 0,  // the stock
    VQ_POKER_LIST_OPEN,       // the waste
    VQ_POKER_LIST_FINAL_1,    // the foundations
    VQ_POKER_LIST_FINAL_2,
    VQ_POKER_LIST_FINAL_3,
    VQ_POKER_LIST_FINAL_4,
    VQ_POKER_LIST_DESK_1,  // the tableau columns
    VQ_POKER_LIST_DESK_2,
    VQ_POKER_LIST_DESK_3,
    VQ_POKER_LIST_DESK_4,
    VQ_POKER_LIST_DESK_5,
    VQ_POKER_LIST_DESK_6,
    VQ_POKER_LIST_DESK_7,
    VQ_POKER_LIST_NONE,  // names no pile
};

// The enum counts from 0 and VQ_POKER_LIST_NONE follows the last pile, so its value, 13, is the
// number of piles.
constexpr int kPileCount = VQ_POKER_LIST_NONE;

inline constexpr VQPokerListPosition kFoundationPiles[] = {VQ_POKER_LIST_FINAL_1, VQ_POKER_LIST_FINAL_2,
                                                           VQ_POKER_LIST_FINAL_3, VQ_POKER_LIST_FINAL_4};
inline constexpr VQPokerListPosition kColumnPiles[] = {VQ_POKER_LIST_DESK_1, VQ_POKER_LIST_DESK_2, VQ_POKER_LIST_DESK_3,
                                                       VQ_POKER_LIST_DESK_4, VQ_POKER_LIST_DESK_5, VQ_POKER_LIST_DESK_6,
                                                       VQ_POKER_LIST_DESK_7};

// Both ends belong to the range.
constexpr bool isInRange(VQPokerListPosition low, VQPokerListPosition high, VQPokerListPosition pile) {
    return low <= pile && pile <= high;
}

// True for 0 to 12, so VQ_POKER_LIST_NONE fails, as does a negative number cast to the enum.
constexpr bool isVaildPos(VQPokerListPosition pile) {
    return isInRange(VQ_POKER_LIST_CLOSE, VQ_POKER_LIST_DESK_7, pile);
}

// True for 2 to 5; the waste at 1 and the first column at 6 are just outside.
constexpr bool isInFinal(VQPokerListPosition pile) {
    return isInRange(VQ_POKER_LIST_FINAL_1, VQ_POKER_LIST_FINAL_4, pile);
}

constexpr bool isInDesk(VQPokerListPosition pile) {
    return isInRange(VQ_POKER_LIST_DESK_1, VQ_POKER_LIST_DESK_7, pile);
}
