// The counter of the player's chips.
#pragma once

#include "Classes/View/Widgets/VQCCBUserAmount.h"

class VQCCBUserChips : public VQCCBUserAmount {
public:
    VQCCBUserChips();
};
