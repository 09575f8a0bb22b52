// The tile of the home screen, of a Vegas or a classic theme. Its lock shows the ways to open it.
#pragma once

#include "Classes/View/Lobby/VQCCBThemeEntry.h"

class VQCCBThemeClassicEntry : public VQCCBThemeEntry {
public:
    void InitEntry() override;

private:
    void ShowClassicStake();
    void ShowUnlockMethod(const THEME_DATA_ENTRY& row);
};
