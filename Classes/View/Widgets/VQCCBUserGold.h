// The counter of the player's gold, which the screens show as crystals.
#pragma once

#include "Classes/View/Widgets/VQCCBUserAmount.h"

class VQCCBUserGold : public VQCCBUserAmount {
public:
    VQCCBUserGold();
};
