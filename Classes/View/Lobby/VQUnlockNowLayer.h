// Offers to unlock a theme for gold.
#pragma once

#include <memory>

#include "Classes/Tables/VQGameTypes.h"
#include "Classes/View/Lobby/VQThemeDialog.h"

// Keeps the theme from setData until the tap on the unlock button, so the price charged comes from
// the same entry as the price shown.
class VQUnlockNowLayer : public VQThemeDialog {
public:
    VQUnlockNowLayer() : VQThemeDialog(kRemoveOnDisappear) {}

    void setData(std::shared_ptr<const THEME_DATA_ENTRY> theme, bool vegas);

private:
    void Bind(VQBindings& bind) override;
    VQDeskSchemeType getDeskSchemeType() const;
    void onUnlock();
    void logBuyUnlockScheme() const;

    // Shared ownership, so the entry stays alive even if the caller drops its own pointer.
    std::shared_ptr<const THEME_DATA_ENTRY> m_theme;
    // Goes with themeId when the theme is handed to the navigator.
    bool m_vegas = true;

    engine::Handle<VQLabel> m_pUnlockPrice;
    engine::Handle<engine::Node> m_pUnlockLevelText;
    engine::Handle<VQLabel> m_pUnlockLevelNumber;
};
