// The navigator's operations for the shop, the settings and the prompts.

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/Tables/VQPlayerLevelTable.h"
#include "Classes/View/Dialogs/VQExitLayer.h"
#include "Classes/View/Dialogs/VQLevelUpLayer.h"
#include "Classes/View/Dialogs/VQRateLayer.h"
#include "Classes/View/Dialogs/VQRemindLayer.h"
#include "Classes/View/Dialogs/VQRewardedVideoCollectLayer.h"
#include "Classes/View/Dialogs/VQRewardedVideoLayer.h"
#include "Classes/View/Dialogs/VQSettingLayer.h"
#include "Classes/View/Dialogs/VQShopLayer.h"
#include "Classes/View/Dialogs/VQStarterPackLayer.h"
#include "Classes/View/Dialogs/VQVersionUpdateLayer.h"
#include "Classes/View/Dialogs/VQWelcomeLayer.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelLog.h"

namespace {

VQGameRuntime& Runtime() {
    return *VQGameRuntime::GetInstance();
}

}  // namespace

void VQViewManager::ShowShop(bool chips) {
    const auto shop = VQCCBDialog::Push<VQShopLayer>("Shop.ccbi", "Shop_w.ccbi");
    shop->SelectShop(chips ? VQ_SHOP_STATE_CHIP : VQ_SHOP_STATE_GEM);
    shop->PlayAnimation(VQCCBDialog::kDefaultTimeline);

    // The video logic belongs to the runtime and is not created with the shop, so both values are
    // set at each opening; otherwise those of the previous shop would remain. ShowShop(false)
    // selects the gem page, crystal rewards and the tag "crystal_shop".
    VQRewardedVideoLogic& videos = *Runtime().GetRewardedVideoLogic();
    videos.SetRewardKind(chips ? VQRewardedVideoReward::kChip : VQRewardedVideoReward::kCrystal);
    videos.SetTag(chips ? "chip_shop" : "crystal_shop");
}

void VQViewManager::PushStarterPackLayer() const {
    // Without a starter pack entry nothing opens, and the caller is not told.
    if (Runtime().getStarterPackEntry()) VQCCBDialog::Push<VQStarterPackLayer>("SpecialOffer.ccbi");
}

// ---- Settings and help

void VQViewManager::ShowSettingLayer() {
    const auto& level = Runtime().GetCurrentLevel();
    // The level may be null or no longer in play. The classic layout is used only during a classic
    // round; after it, the general settings open even if the level object is still there.
    const bool inGame = level && level->isInGame;
    const bool classic = inGame && level->levelType == VQ_POKER_LEVEL_CLASSIC;
    VQCCBDialog::Push<VQSettingLayer>(classic ? "map/ClassicSetting.ccbi" : "Setting.ccbi")
        ->InitSetting(Runtime().GetSetting(), inGame);
}

void VQViewManager::ShowBasicLeaderboard() {
    VQCCBDialog::Push("Leaderboard.ccbi", "Leaderboard_w.ccbi")->PlayAnimation(VQCCBDialog::kDefaultTimeline);
}

void VQViewManager::ShowHelp() {
    if (isGameVersionBasic()) {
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
    VQCCBDialog::Push<VQWelcomeLayer>("Welcome.ccbi")->PlayFadeIn();
}

void VQViewManager::ShowRemind(std::function<void()> yes, std::function<void()> no) {
    const auto& level = Runtime().GetCurrentLevel();
    // Without a level, or in a basic round, neither callback is run, so a caller must not rely on
    // one of them to continue.
    if (!level || level->levelType == VQ_POKER_LEVEL_BASIC) return;
    const char* layout = level->levelType == VQ_POKER_LEVEL_CLASSIC ? "map/ClassicRemind.ccbi" : "Remind.ccbi";
    VQCCBDialog::Push<VQRemindLayer>(layout)->SetActions(std::move(yes), std::move(no));
}

void VQViewManager::ShowRewardedVideoLayer() {
    if (!Runtime().GetRewardedVideoLogic()->CanSee()) return;
    VQCCBDialog::Push<VQRewardedVideoLayer>("RewardVideo.ccbi")->PlayAnimation(VQCCBDialog::kDefaultTimeline);
}

void VQViewManager::ShowRewardedVideoCollectLayer() {
    constexpr float kDelay = 1;
    static constexpr const char* kLayout = "RewardVideo_collect.ccbi";
    // The timer runs on the root node, which must be set by now. If the earlier collect dialog is
    // still open after a second, the method calls itself and tries again a second later, until
    // that dialog has left the stack.
    RunAfter(*m_root, kDelay, [this] {
        // There is one pending reward at a time, so a second video's waits until the first is collected.
        const auto earlier = VQCCBDialog::FindCachedDialog(kLayout);
        // A cached dialog need not be on the stack, so finding it is not enough to hold the new
        // one back.
        if (earlier && earlier->IsInActiveStack()) return ShowRewardedVideoCollectLayer();
        VQCCBDialog::Push<VQRewardedVideoCollectLayer>(kLayout)->PlayAnimation(VQCCBDialog::kDefaultTimeline);
    });
}

void VQViewManager::ShowVersionUpdate(bool force, const std::string& url) {
    // A forced update skips the profile's check and is shown each time.
    if (!force && !Runtime().GetUserData()->CanShowUpdate()) return;
    VQCCBDialog::Push<VQVersionUpdateLayer>("UpdateNow.ccbi")->InitUI(force, url);
}

void VQViewManager::TryShowRate(std::function<void(bool)> callback) {
    const VQUserData& profile = *Runtime().GetUserData();
    const auto& level = Runtime().GetCurrentLevel();
    // The counters trail the profile, so a difference means a level-up has yet to be shown. With 4
    // on the counter and 5 in the profile, the rating prompt gives way and the callback hears
    // false. Basic games skip this comparison.
    const bool levelUpIsDue = !isBasic() && GetViewLevel() != profile.GetCurrentLevel();
    if (profile.CanRate() && level && level->CanShowRateOnEnd() && !levelUpIsDue) {
        // The prompt takes over the callback and reports when it closes. In the other branch the
        // answer is given before this method returns, so callers must be ready for both timings.
        VQCCBDialog::Push<VQRateLayer>("LikeUs.ccbi")->SetShowRateCloseCallback(std::move(callback));
    } else if (callback) {
        callback(false);
    }
}

void VQViewManager::ShowLevelUp(int level) {
    const auto entry = Runtime().GetPlayerLevelTable()->GetEntryByLevel(level);
    // A level missing from the table also skips the unlock step at the end.
    if (!entry) return;
    // Several levels can be gained at once. If 5 and then 6 arrive, 5 opens the dialog and 6 is
    // added to it instead of opening a second one. The handle alone proves nothing, since the
    // dialog may have been popped.
    if (m_levelUpDialog && m_levelUpDialog->IsInActiveStack()) {
        m_levelUpDialog->AddNextLevelUp(entry);
    } else {
        m_levelUpDialog = VQCCBDialog::Push<VQLevelUpLayer>("LevelUp.ccbi");
        m_levelUpDialog->PlayAnimation(VQCCBDialog::kDefaultTimeline);
        m_levelUpDialog->InitUI(entry);
    }
    // Only queues the themes; ClearLevelUp() opens the unlock screen for them after the dialog has
    // closed, so the two do not overlap.
    populateUnlockSchemeTypesFromLevelId(level);
}

void VQViewManager::ClearLevelUp() {
    // Dropping the handle makes the next ShowLevelUp() open a new dialog.
    m_levelUpDialog = nullptr;
    if (HasUnlockedTheme()) showUnlockLayer();
}

void VQViewManager::showExitLayer() {
    // A dialog that was swept off the stack had no chance to say that it closed.
    if (!VQCCBDialog::FindCachedDialog("ExitLayer.ccbi")) m_exitShown = false;
    if (!m_exitAllowed || m_exitShown) return;
    // Stays set until unsetExitLayerShown() or the cache check above clears it, so repeated
    // requests do not stack a second prompt.
    m_exitShown = true;
    KelLog("VQViewManager::showExitLayer is called.");
    VQCCBDialog::Push<VQExitLayer>("ExitLayer.ccbi");
}
