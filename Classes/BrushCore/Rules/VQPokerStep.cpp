/*
 * Saves and loads the records of a move, and derives from an executed step both its undo and its
 * effect on the number of face-up column cards.
 */
#include "Classes/BrushCore/Rules/VQPokerStep.h"

#include "Classes/BrushCore/Storage/JsonFields.h"

void VQPokerMoveBase::Fields(JsonFields& field) {
    if (field.IsReading()) {
        // Set before the fields are read, so that one the reading leaves untouched holds its
        // default and no old value.
        start = end = VQ_POKER_LIST_CLOSE;
        num = 0;
    }
    field("start", start);
    field("end", end);
    field("num", num);
}

void VQPokerStep::Fields(JsonFields& field) {
    if (field.IsReading()) *this = {};
    VQPokerMoveBase::Fields(field);
    field("visibleChange", visibleChange);
    field("stepExtraAction", stepExtraAction);
}

int VQPokerStep::GetOpenExtraDeskCardCount() const {
    switch (stepExtraAction) {
        case VQ_STEP_EXTRA_OPEN_CARD: return 1;
        case VQ_STEP_EXTRA_CLOSE_CARD: return -1;
        default: return 0;
    }
}

VQPokerStep VQPokerStep::Reversed() const {
    VQPokerStep reverse(end, start, num);
    // Keeps the need to turn the card down again; stepExtraAction stays NONE until the reverse is
    // executed.
    reverse.visibleChange = visibleChange;
    return reverse;
}

void VQPokerMoveStep::Fields(JsonFields& field) {
    VQPokerMoveBase::Fields(field);
    if (field.IsReading()) indexStart = indexEnd = 0;
    field("indexStart", indexStart);
    field("indexEnd", indexEnd);
}
