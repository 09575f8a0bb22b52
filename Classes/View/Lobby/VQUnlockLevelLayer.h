// Describes a theme that only a player level can unlock.
#pragma once

#include <memory>

#include "Classes/View/Lobby/VQThemeDialog.h"

class VQUnlockLevelLayer : public VQThemeDialog {
public:
    VQUnlockLevelLayer() : VQThemeDialog(kRemoveOnDisappear) {}

    void setData(const std::shared_ptr<const THEME_DATA_ENTRY>& theme, bool vegas) { initUi(*theme, vegas); }

private:
    void Bind(VQBindings& bind) override;
    void initUi(const THEME_DATA_ENTRY& theme, bool vegas);

    engine::Handle<VQLabel> m_pTitle;
};
