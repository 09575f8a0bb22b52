// The records of a move: a player's step, and one card put elsewhere by an item.
#pragma once

#include "Classes/BrushCore/Rules/VQPokerCard.h"
#include "Classes/BrushCore/Rules/VQPokerListPosition.h"

// `num` cards going from the pile `start` to the pile `end`.
class VQPokerMoveBase : public JsonRecord {
public:
    void Fields(JsonFields& field) override;

    // By how many the move changed the number of face-up column cards, the moved cards aside.
    virtual int GetOpenExtraDeskCardCount() const { return 0; }
    virtual bool IsValid() const = 0;

    bool IsDraw() const { return start == VQ_POKER_LIST_CLOSE && end == VQ_POKER_LIST_OPEN; }
    bool IsRecycle() const { return start == VQ_POKER_LIST_OPEN && end == VQ_POKER_LIST_CLOSE; }

    VQPokerListPosition start = VQ_POKER_LIST_CLOSE;
    VQPokerListPosition end = VQ_POKER_LIST_CLOSE;
    int num = 0;

protected:
    VQPokerMoveBase() = default;
    VQPokerMoveBase(VQPokerListPosition from, VQPokerListPosition to, int count) : start(from), end(to), num(count) {}
};

enum VQStepExtraAction : int {
    VQ_STEP_EXTRA_NONE = 0,
    VQ_STEP_EXTRA_OPEN_CARD = 1,   // the card uncovered on the start column was turned up
    VQ_STEP_EXTRA_CLOSE_CARD = 2,  // an undo turned the top card of the end column down again
};

// A player's move, the unit of the undo history. The default step stands for no move.
class VQPokerStep final : public VQPokerMoveBase {
public:
    VQPokerStep() = default;
    VQPokerStep(VQPokerListPosition from, VQPokerListPosition to, int count) : VQPokerMoveBase(from, to, count) {}

    void Fields(JsonFields& field) override;
    int GetOpenExtraDeskCardCount() const override;
    bool IsValid() const override { return num >= 1 && start != end; }

    // The step that takes this executed one back.
    VQPokerStep Reversed() const;

    // Both are written by VQDeskLogic::ExecuteStep.
    VQStepExtraAction stepExtraAction = VQ_STEP_EXTRA_NONE;
    bool visibleChange = false;  // the step turned a card up, which its undo must turn down
};

// One place on the desk; index 0 is a pile's bottom card.
struct VQPokerLocation {
    VQPokerListPosition pile;
    int index;
};

// One card that an item has moved, for the table to animate.
class VQPokerMoveStep final : public VQPokerMoveBase {
public:
    VQPokerMoveStep() = default;
    VQPokerMoveStep(VQPokerLocation from, VQPokerLocation to, VQPokerCard* moved)
        : VQPokerMoveBase(from.pile, to.pile, 1), card(moved), indexStart(from.index), indexEnd(to.index) {}

    void Fields(JsonFields& field) override;
    bool IsValid() const override { return card && (start != end || indexStart != indexEnd); }

    VQPokerCard* card = nullptr;  // in its new place; good until that pile next changes
    int indexStart = 0;
    int indexEnd = 0;
};
