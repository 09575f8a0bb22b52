#include "Classes/BrushCore/Rules/VQPokerStep.h"

#include "Classes/BrushCore/Storage/JsonFields.h"

void VQPokerMoveBase::Fields(JsonFields& field) {
    field("start", start);
    field("end", end);
    field("num", num);
}

void VQPokerStep::Fields(JsonFields& field) {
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
    reverse.visibleChange = visibleChange;
    return reverse;
}

void VQPokerMoveStep::Fields(JsonFields& field) {
    VQPokerMoveBase::Fields(field);
    field("indexStart", indexStart);
    field("indexEnd", indexEnd);
}
