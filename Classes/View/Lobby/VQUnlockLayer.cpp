/*
 * Each push takes one waiting theme from the navigator and shows its tile and text; both buttons
 * lead on to the next theme, or close the dialog when none is left.
 */
#include "Classes/View/Lobby/VQUnlockLayer.h"

#include "Classes/BrushCore/Runtime/VQTableLookup.h"
#include "Classes/View/Framework/VQLabel.h"
#include "Classes/View/VQViewManager.h"

void VQUnlockLayer::Bind(VQBindings& bind) {
    VQThemeDialog::Bind(bind);
    bind.Tap("onPlay", &VQUnlockLayer::ShowNextOrClose).Silent();
    bind.Tap("onClose", &VQUnlockLayer::ShowNextOrClose);
}

void VQUnlockLayer::OnPushStack() {
    const auto [vegas, themeId] = VQViewManager::GetInstance()->PopUnlockTheme();
    const auto theme = FindTheme(vegas, themeId);
    if (!theme) return Close();
    initDeskScheme(*theme, vegas);
    m_pDescription->setString(theme->text);
    VQThemeDialog::OnPushStack();
}

void VQUnlockLayer::ShowNextOrClose() {
    if (!VQViewManager::GetInstance()->HasUnlockedTheme()) return Close();
    // Pushing the same dialog again brings it back to OnPushStack, which pops the next theme.
    CloseDialog(this);
    PushDialog(this, true);
}
