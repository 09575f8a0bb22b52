// Asks whether to leave the game.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"

class VQExitLayer : public VQCCBDialog {
private:
    void Bind(VQBindings& bind) override;
    void TapYes();
    void TapNo();
};
