// The navigator's operations for the start screens, themes and stakes.

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Storage/VQDBBatch.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQThemeConfigTable.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Lobby/VQCCBThemeEntry.h"
#include "Classes/View/Lobby/VQSelectBetClassicLayer.h"
#include "Classes/View/Lobby/VQSelectBetLayer.h"
#include "Classes/View/Lobby/VQUnlockLevelLayer.h"
#include "Classes/View/Lobby/VQUnlockNowLayer.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelLog.h"

void VQViewManager::ShowLobbyLayer() {
    // Empties the whole stack, so the lobby becomes the bottom dialog, the one that
    // PopAndRemoveTillOne() keeps.
    VQCCBDialog::PopAndRemoveTillLevel(0);
    VQCCBDialog::Push("WorldLayer0.ccbi", "WorldLayer0_w.ccbi");
}

engine::Handle<VQCCBThemeEntry> VQViewManager::createThemeEntry(VQDeskSchemeType scheme) {
    const VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    const auto look = runtime.GetThemeConfigTable()->getThemeConfig(scheme);
    if (!look || isBasic()) return nullptr;

    // The Vegas table wins for a scheme found in both tables, so the tile carries the Vegas id.
    // Code that needs the classic theme of such a scheme has to start from the theme id.
    const bool vegas = runtime.isVegasScheme(scheme);
    const int id = vegas ? runtime.GetThemeVegasTable()->getIndexFromDeskSchemeType(scheme)
                         : runtime.GetThemeClassicTable()->getIndexFromDeskSchemeType(scheme);
    // A negative index means that the chosen table has no theme for this scheme.
    if (id < 0) return nullptr;

    const std::string& layout = isGameVersionFairOrigin() ? look->strEntryCCBFair : look->strEntryCCBClassic;
    const auto tile = VQCCBAnimNode::Create(layout).as<VQCCBThemeEntry>();
    // The cast gives null when the layout's root is not a theme entry, and callers then receive
    // that null.
    if (tile) tile->setData(vegas, id);
    return tile;
}

void VQViewManager::populateSchemes(const std::vector<int>& ids, std::vector<VQDeskSchemeType>& schemes, bool vegas) {
    // Appends in the order of the ids and does not clear the list, so one call for each table can
    // fill the same vector.
    for (const int id : ids) schemes.push_back(VQGameRuntime::GetInstance()->getSchemeFromIndex(vegas, id));
}

// ---- Unlocking

void VQViewManager::showUnlockNowLayer(std::shared_ptr<const THEME_DATA_ENTRY> theme, bool vegas) {
    VQCCBDialog::Push<VQUnlockNowLayer>("UnlockNow.ccbi")->setData(std::move(theme), vegas);
}

void VQViewManager::showUnlockLevelLayer(std::shared_ptr<const THEME_DATA_ENTRY> theme, bool vegas) {
    VQCCBDialog::Push<VQUnlockLevelLayer>("UnlockLevel.ccbi")->setData(theme, vegas);
}

void VQViewManager::showUnlockLayer() {
    VQCCBDialog::Push("Unlock.ccbi");
}

VQViewManager::UnlockedTheme VQViewManager::PopUnlockTheme() {
    // This pair could also be read as a classic theme with id 0, so ask HasUnlockedTheme() before
    // relying on the result.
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
        // Themes already bought with crystals are no news to the player. They are not queued, and
        // so do not count as announced in the size check below.
        if (runtime.GetUserData()->isSchemeTypeUnlockedByCrystal(theme.scheme)) return;
        populateUnlockSchemeType({vegas, theme.themeId});
    };
    const auto announceVegas = [&](bool withBonusGame) {
        for (const auto& theme : runtime.GetThemeVegasTable()->GetThemeOfUnlockLevel(level)) {
            // Every mode other than VQ_VEGAS_THEME_VEGAS counts as having a bonus game. Passing
            // false therefore keeps just the plain themes, and true just the rest.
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

void VQViewManager::ShowSelectBetLayer(VQDeskSchemeType scheme, int themeId, bool fromIcon) {
    const auto theme = VQGameRuntime::GetInstance()->GetThemeVegasTable()->GetThemeData(themeId);
    // An unknown theme id opens nothing. Beyond this point the theme must be of one of the two
    // modes that have a layout here.
    if (!theme) return;
    VQ_CHECK(theme->mode == VQ_VEGAS_THEME_LUCKY || theme->mode == VQ_VEGAS_THEME_VEGAS, "Vegas mode not support");
    const VQDBBatch batch;  // the screen saves the settings as it enters and as it takes the stake
    const auto screen = theme->mode == VQ_VEGAS_THEME_LUCKY
                            ? VQCCBDialog::Push<VQSelectBetLayer>("SelectBET.ccbi", "SelectBET_w.ccbi")
                            : VQCCBDialog::Push<VQSelectBetLayer>("SelectBETnoBonus.ccbi", "SelectBETnoBonus_w.ccbi");
    // In the Fair Origin flavour the theme's own scheme replaces the one passed in; elsewhere the
    // caller's choice stands.
    screen->InitInfo(isGameVersionFairOrigin() ? theme->scheme : scheme, themeId, fromIcon);
}

void VQViewManager::ShowClassicSelectBetLayer(VQDeskSchemeType scheme, int themeId, bool fromIcon) {
    VQCCBDialog::Push<VQSelectBetClassicLayer>("SelectDraw.ccbi", "SelectDraw_w.ccbi")
        ->InitInfo(scheme, themeId, fromIcon);
}

engine::Handle<VQCCBDialog> VQViewManager::ShowClassicDrawSelect() {
    // Unlike ShowClassicSelectBetLayer(), this passes no landscape layout and no scheme or theme,
    // and hands the dialog back to the caller.
    return VQCCBDialog::Push("SelectDraw.ccbi");
}
