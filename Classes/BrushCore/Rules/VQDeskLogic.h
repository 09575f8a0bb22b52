// The board of one game of Klondike: its piles, the move rules, the hint, dealing and the items that move cards.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Classes/BrushCore/Rules/VQPokerStep.h"

class VQDeskLogic final : public JsonRecord {
public:
    VQDeskLogic();

    // On reading, piles that are not listed keep their cards.
    void Fields(JsonFields& field) override;

    // Rules (VQDeskLogic.cpp)

    // The number of cards that a move from `start` to `end` takes now; 0 when there is no such move.
    int CalcMoveNum(VQPokerListPosition start, VQPokerListPosition end) const;
    // The pile to which a tap sends the top `count` cards of `start`, or VQ_POKER_LIST_NONE.
    VQPokerListPosition CalcTouchEnd(VQPokerListPosition start, int count) const;
    // Plays a legal step or the reverse of the last one, unchecked, and records in it any card that was turned.
    void ExecuteStep(VQPokerStep& step);

    bool IsFinished() const;
    // Whether the piles hold 52 cards together.
    bool IsValid() const;
    int GetCompleteCardCount() const;
    // The number of cards that a draw takes now.
    int GetCloseOpenNum() const;
    // `strict` is for rounds that limit their recycles, where cards left in the stock may be out of reach.
    bool CanAutoComplete(bool strict) const;
    bool CanMoveToFinal(const VQPokerCard& card) const { return FindFoundationFor(card) != VQ_POKER_LIST_NONE; }

    // Hints (VQDeskLogicHints.cpp)

    // The move of a greedy player that looks no further; invalid when there is none. It will recycle for ever.
    VQPokerStep GetHintStep() const;
    // The same, sooner, on a desk whose last step was the hint's draw or recycle: that hint found nothing to do on
    // the columns and the foundations, and they have not changed since.
    VQPokerStep GetHintStepAfterStockStep() const;
    // The same without moves between columns and without recycles, drawing one card at a time.
    VQPokerStep GetAutoCompleteHintStep() const;

    // Dealing and items (VQDeskLogicDealing.cpp)

    void ClearDesk();
    // Empties the desk and makes `deal` the stock.
    void InitDeskWithCloseList(const VQDeal& deal);
    // Adds a deck to the stock and shuffles the stock.
    void ShufflePokers();
    void ShufflePokers(std::uint32_t seed);
    // Lays 28 cards from the stock on the columns, one whole column after another.
    void PutInitPokersToDesk();
    // Sets the desk up for a game of `deal`.
    void LayDeal(const VQDeal& deal, bool draw3);
    // Lays the four suits face up, each ready to go home.
    void EasyPokers();

    // Brings home the lowest card outside the foundations, wherever it lies. Fatal on a finished desk.
    VQPokerMoveStep FreeCard();
    // Permutes the face-down cards among their places.
    std::vector<VQPokerMoveStep> ItemShuffle();
    // The cards of the stock and then of the columns, each from the bottom up.
    VQPokerList GetLayout() const;
    // Writes `layout`, in the order of GetLayout(), into those places.
    std::vector<VQPokerMoveStep> ItemReShuffle(VQPokerList layout);

    bool isDraw3 = false;
    std::array<VQPokerList, kPileCount> pokerLists;  // by VQPokerListPosition

private:
    int SizeOf(VQPokerListPosition pile) const { return static_cast<int>(pokerLists[pile].size()); }
    VQPokerCard& CardAt(VQPokerLocation place) { return pokerLists[place.pile][place.index]; }
    VQPokerListPosition FindFoundationFor(const VQPokerCard& card) const;
    // A draw, else a recycle, else no move.
    VQPokerStep GetStockStep() const;
    std::vector<VQPokerLocation> GetLayoutPlaces() const;
    VQPokerLocation FindLowestCard() const;
};
