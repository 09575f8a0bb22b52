// Announces the navigator's unlocked themes, one after the other.
#pragma once

#include "Classes/View/Lobby/VQThemeDialog.h"

class VQUnlockLayer : public VQThemeDialog {
public:
    VQUnlockLayer() : VQThemeDialog(0) {}

    void OnPushStack() override;

private:
    void Bind(VQBindings& bind) override;
    void ShowNextOrClose();
};
