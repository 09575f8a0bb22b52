#include "Classes/View/Lobby/VQBetScreen.h"

#include "Classes/Analytics/VQAppEvents.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQTableLookup.h"
#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "Classes/View/Lobby/VQCCBBetSelect.h"
#include "Classes/View/VQViewManager.h"

void VQBetScreen::Bind(VQBindings& bind) {
    bind.Member("m_pBetCircle", m_pBetCircle);
    bind.Tap("onPlay", &VQBetScreen::OnPlay);
    bind.Tap("onClose", &VQBetScreen::OnClose);
}

void VQBetScreen::InitInfo(VQDeskSchemeType scheme, int themeId, bool fromIcon) {
    m_scheme = scheme;
    m_themeId = themeId;
    m_fromIcon = fromIcon;
    const auto theme = FindTheme(m_vegas, themeId);
    m_pBetCircle->SetMinBet(theme ? theme->minBet : 0, m_vegas);
    m_pBetCircle->Init();
    // Once the screen has come in, while the player chooses a stake, so that neither its frames nor the deal's read
    // the table.
    After(kPrepareTableSeconds, [this] { VQViewManager::GetInstance()->PrepareGameLayer(m_scheme); });
}

void VQBetScreen::InitWithLastDialog(VQCCBDialog& last) {
    const auto& twin = static_cast<const VQBetScreen&>(last);
    InitInfo(twin.m_scheme, twin.m_themeId, twin.m_fromIcon);
}

// The special stake follows the player's chips, which the shop may have changed.
void VQBetScreen::OnResumeTop() {
    InitInfo(m_scheme, m_themeId, m_fromIcon);
}

void VQBetScreen::EnableBetCircle() {
    m_pBetCircle->EnableOperate();
}

void VQBetScreen::OnEnableInput(bool enabled) {
    VQCCBDialog::OnEnableInput(enabled);
    enabled ? EnableBetCircle() : m_pBetCircle->DisableOperate();
}

void VQBetScreen::OnPlay() {
    // A late reply of the server may have taken the stake out of its table.
    const auto stake = m_pBetCircle->GetCurrentBetEntry();
    if (!m_pBetCircle->IsCanOperation() || !stake) return;
    if (!VQGameRuntime::GetInstance()->CanAffordBet(stake)) return OfferChips();
    closeImpl();
    StartGame(*stake);
}

// Either dialog switches the selector off for as long as it covers this one.
void VQBetScreen::OfferChips() {
    VQViewManager& navigator = *VQViewManager::GetInstance();
    if (navigator.canShowStarterPackLayer(VQStarterPackLayer_FromShortOfChips)) {
        navigator.showStarterPackLayer(VQStarterPackLayer_FromShortOfChips);
    } else {
        navigator.ShowShop(true);
    }
}

void VQBetScreen::OnClose() {
    const VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    const VQUserData& profile = *runtime.GetUserData();
    const auto& stake = m_pBetCircle->GetCurrentBetEntry();

    VQChipBlockEvent event(stake ? static_cast<int>(stake->getBetCount()) : 0, profile.GetChips(), profile.GetGold());
    event.theme = m_scheme;
    event.roundCount = m_vegas ? profile.GetBetRoundCount() : profile.GetNewRoundCount();
    event.boughtChips = profile.GetBoughtChips();
    event.boughtGold = profile.GetBoughtGold();
    event.isPaid = profile.GetIsPaid();
    event.isRVReady = runtime.GetRewardedVideoLogic() && runtime.GetRewardedVideoLogic()->CanSee();
    runtime.LogEvent(event);
    closeImpl();
}
