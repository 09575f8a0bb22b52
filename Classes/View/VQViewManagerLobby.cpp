// The navigator's operations for the start screens, themes and stakes.

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelLog.h"

void VQViewManager::ShowHomeLayer() {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::ShowLobbyLayer() {
    KelLog("%s: screen not built", __func__);
}

engine::Handle<VQCCBThemeEntry> VQViewManager::createThemeEntry(VQDeskSchemeType) {
    KelLog("%s: screen not built", __func__);
    return nullptr;
}

void VQViewManager::populateSchemes(const std::vector<int>& ids, std::vector<VQDeskSchemeType>& schemes, bool vegas) {
    for (const int id : ids) schemes.push_back(VQGameRuntime::GetInstance()->getSchemeFromIndex(vegas, id));
}

// ---- Unlocking

void VQViewManager::showUnlockNowLayer(std::shared_ptr<const THEME_DATA_ENTRY>, bool) {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::showUnlockLevelLayer(std::shared_ptr<const THEME_DATA_ENTRY>, bool) {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::showUnlockLayer() {
    KelLog("%s: screen not built", __func__);
}

VQViewManager::UnlockedTheme VQViewManager::PopUnlockTheme() {
    if (m_unlockedThemes.empty()) return {false, 0};
    const UnlockedTheme theme = m_unlockedThemes.front();
    m_unlockedThemes.pop_front();
    return theme;
}

void VQViewManager::populateUnlockSchemeType(UnlockedTheme theme) {
    m_unlockedThemes.push_back(theme);
}

void VQViewManager::populateUnlockSchemeTypesFromLevelId(int level) {
    const VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    const auto announce = [&](const THEME_DATA_ENTRY& theme, bool vegas) {
        if (runtime.GetUserData()->isSchemeTypeUnlockedByCrystal(theme.scheme)) return;
        populateUnlockSchemeType({vegas, theme.themeId});
    };
    const auto announceVegas = [&](bool withBonusGame) {
        for (const auto& theme : runtime.GetThemeVegasTable()->GetThemeOfUnlockLevel(level)) {
            if ((theme->mode != VQ_VEGAS_THEME_VEGAS) == withBonusGame) announce(*theme, true);
        }
    };

    for (const auto& theme : runtime.GetThemeClassicTable()->GetThemeOfUnlockLevel(level)) announce(*theme, false);
    // Themes with a bonus game are announced only when no plain one is.
    const std::size_t before = m_unlockedThemes.size();
    announceVegas(false);
    if (m_unlockedThemes.size() == before) announceVegas(true);
}

// ---- Stakes and the daily bonus

void VQViewManager::ShowSelectBetLayer(VQDeskSchemeType, int, bool) {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::ShowClassicSelectBetLayer(VQDeskSchemeType, int, bool) {
    KelLog("%s: screen not built", __func__);
}

engine::Handle<VQCCBDialog> VQViewManager::ShowClassicDrawSelect() {
    KelLog("%s: screen not built", __func__);
    return nullptr;
}

void VQViewManager::LoginBonusUpgradeChangeUI() {
    KelLog("%s: screen not built", __func__);
}
