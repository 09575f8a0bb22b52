// The navigator's operations for the shop, the settings and the prompts.

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelLog.h"

void VQViewManager::ShowShop(bool) {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::PushStarterPackLayer() const {
    KelLog("%s: screen not built", __func__);
}

// ---- Settings and help

void VQViewManager::ShowSettingLayer() {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::ShowBasicLeaderboard() {
    VQCCBDialog::Push("Leaderboard.ccbi", "Leaderboard_w.ccbi")->PlayAnimation(VQCCBDialog::kDefaultTimeline);
}

void VQViewManager::ShowHelp() {
    if (isBasic()) {
        VQCCBDialog::Push("Help.ccbi", "Help_w.ccbi");
    } else {
        VQCCBDialog::Push("Howtoplay.ccbi", "Howtoplay_w.ccbi");
    }
}

void VQViewManager::ShowLanguageLayer() {
    VQCCBDialog::Push("Language.ccbi", "Language_w.ccbi");
}

// ---- Prompts

void VQViewManager::ShowWelcomeLayer() {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::ShowRemind(std::function<void()>, std::function<void()>) {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::ShowRewardedVideoLayer() {
    if (!VQGameRuntime::GetInstance()->GetRewardedVideoLogic()->CanSee()) return;
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::ShowRewardedVideoCollectLayer() {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::ShowVersionUpdate(bool force, const std::string&) {
    if (!force && !VQGameRuntime::GetInstance()->GetUserData()->CanShowUpdate()) return;
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::TryShowRate(std::function<void(bool)> callback) {
    KelLog("%s: screen not built", __func__);
    if (callback) callback(false);
}

void VQViewManager::ShowLevelUp(int level) {
    KelLog("%s: screen not built", __func__);
    populateUnlockSchemeTypesFromLevelId(level);
}

void VQViewManager::ClearLevelUp() {
    m_levelUpDialog = nullptr;
    if (HasUnlockedTheme()) showUnlockLayer();
}

void VQViewManager::showExitLayer() {
    // A dialog that was swept off the stack had no chance to say that it closed.
    if (!VQCCBDialog::FindCachedDialog("ExitLayer.ccbi")) m_exitShown = false;
    if (!m_exitAllowed || m_exitShown) return;
    m_exitShown = true;
    KelLog("VQViewManager::showExitLayer is called.");
    KelLog("%s: screen not built", __func__);
}
