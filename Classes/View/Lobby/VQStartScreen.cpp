/*
 * Holds what the start screens share: the player's counters, the bonus layer, the shop and
 * settings buttons, and the icons for the starter pack and the rewarded video. AfterCreate sets
 * these up and turns on the per-frame update, which shows or hides both icons from the player's
 * data and the clock. A derived screen that overrides Bind, AfterCreate, update, onEnter or onExit
 * has to call the version here, or it loses that part.
 */
#include "Classes/View/Lobby/VQStartScreen.h"

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "Classes/Tables/VQStarterPackTable.h"
#include "Classes/View/BonusGames/VQBonusLayer.h"
#include "Classes/View/VQViewManager.h"
#include "Classes/View/Widgets/VQCCBUserChips.h"
#include "Classes/View/Widgets/VQCCBUserExp.h"
#include "Classes/View/Widgets/VQCCBUserGold.h"
#include "engine/base/Clock.h"

namespace {

VQGameRuntime& Runtime() {
    return *VQGameRuntime::GetInstance();
}

// Negative when the clock stands before the start of the offer; canShowStarterPackIcon tests for
// that.
std::time_t SecondsSinceOffer() {
    return engine::Clock::wallSeconds() - Runtime().GetUserData()->getStarterPackStartTime();
}

}  // namespace

void VQStartScreen::Bind(VQBindings& bind) {
    bind.Member("m_pBonusLayer", m_pBonusLayer);
    bind.Member("m_pUserExp", m_pUserExp);
    bind.Member("m_pUserChips", m_pUserChips);
    bind.Member("m_pUserGold", m_pUserGold);
    bind.Member("m_pStarterPackIcon", m_pStarterPackIcon);
    bind.Member("m_pRewardedVideoIcon", m_pRewardedVideoIcon, "RewardedVideoIcon is not added in UI");
    // The one optional member here, so code that uses it has to test for null.
    bind.Optional("m_pButtonSetting", m_pButtonSetting);

    bind.Tap("onBuyChips", [] { VQViewManager::GetInstance()->ShowShop(true); });
    bind.Tap("onBuyGold", [] { VQViewManager::GetInstance()->ShowShop(false); });
    bind.Tap("onSetting", &OnSetting);
    bind.Tap("onTask", [] { VQViewManager::GetInstance()->ShowTaskLayer(); });
    bind.Tap("onRewardedVideo", [] {
        // The tag is set before the video layer is opened, so it is already in place when the
        // layer comes up.
        Runtime().GetRewardedVideoLogic()->SetTag("Home");
        OfferVideo();
    });
    bind.Tap("onStarterPack", &OfferStarterPack).Unguarded().Silent();
    bind.BackKey([] { VQViewManager::GetInstance()->showExitLayer(); }).Unguarded().Silent();
}

void VQStartScreen::AfterCreate() {
    ShowBonusLayer();

    // One layer is shared by all three counters.
    const auto flyLayer = VQCCBControl::CreateFlyLayer();
    m_pUserExp->SetFlyLayer(flyLayer);
    m_pUserChips->SetFlyLayer(flyLayer);
    m_pUserGold->SetFlyLayer(flyLayer);

    // Without a pack entry the discount label keeps the text of the layout.
    if (const auto pack = Runtime().getStarterPackEntry()) {
        m_pStarterPackIcon->SetLabelText("m_pOffPercent", pack->getOffPercent());
    }
    updateStarterPackIcon();
    UpdateRewardedVideoIcon();
    // The icons have just been set once by hand, so they are right before the first update.
    setUpdateEnabled(true);
}

void VQStartScreen::onEnter() {
    // Added on entering and dropped in onExit, so the screen reacts to a login only while it is
    // shown. The event alone is not enough: the runtime must also report the login as done.
    ListenOnEvent(VQ_GAME_EVENT_LOGIN_SUCCEEDED, [this](const KelEvent&) {
        if (Runtime().IsLoginDone()) OnLoginSuccess();
    });
}

void VQStartScreen::onExit() {
    StopListen(VQ_GAME_EVENT_LOGIN_SUCCEEDED);
}

void VQStartScreen::update(float) {
    updateStarterPackIcon();
    UpdateRewardedVideoIcon();
}

void VQStartScreen::ShowBonusLayer() {
    m_pBonusLayer->UpdateLayerState();
}

bool VQStartScreen::canShowStarterPackIcon() const {
    const VQUserData& profile = *Runtime().GetUserData();
    // Any purchase ends the offer, not only that of the pack itself.
    if (profile.GetIsPaid() || profile.getStarterPackPurchased()) return false;
    const std::time_t elapsed = SecondsSinceOffer();
    // Both ends count: at exactly kOfferSeconds the icon still shows, with no time left on its
    // label.
    return elapsed >= 0 && elapsed <= StarterPackEntry::kOfferSeconds;
}

void VQStartScreen::updateStarterPackIcon() {
    m_pStarterPackIcon->setVisible(canShowStarterPackIcon());
    if (!m_pStarterPackIcon->isVisible()) return;

    const int left = StarterPackEntry::kOfferSeconds - static_cast<int>(SecondsSinceOffer());
    if (left >= 0) return m_pStarterPackIcon->SetLabelText("m_pCoolDownTime", SecondsToTimeString(left));
    m_pStarterPackIcon->setVisible(false);
    Runtime().GetUserData()->resetStarterPackOpen();
}

void VQStartScreen::UpdateRewardedVideoIcon() {
    const auto& video = Runtime().GetRewardedVideoLogic();
    // With no video logic the icon is hidden. The onRewardedVideo handler counts on that, as it
    // uses the logic without a test.
    m_pRewardedVideoIcon->setVisible(video && video->CanSee());
}

void VQStartScreen::OnSetting() {
    VQViewManager::GetInstance()->ShowSettingLayer();
}

void VQStartScreen::OfferVideo() {
    VQViewManager::GetInstance()->ShowRewardedVideoLayer();
    Runtime().GetRewardedVideoLogic()->SetRewardKind("");
}

void VQStartScreen::OfferStarterPack() {
    VQViewManager::GetInstance()->showStarterPackLayer(VQStarterPackLayer_FromIcon);
}
