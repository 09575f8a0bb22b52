/*
 * Keeps the daily-bonus button in step with the reward logic by asking it anew in every frame. The
 * login and the cool-down decide the state, and a change of state plays its timeline. A tap opens
 * the dialog that fits at that moment, provided the login is done.
 */
#include "Classes/View/BonusGames/VQBonusLayer.h"

#include <utility>

#include "Classes/Logic/VQLogicRewardLogic.h"
#include "Classes/View/BonusGames/VQDailyBonus.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQViewDef.h"

using namespace VQDailyBonus;

namespace {

// By BonusLayerState.
constexpr const char* kTimelines[] = {"", "Offline", "Count", "Claim"};

}  // namespace

void VQBonusLayer::Bind(VQBindings& bind) {
    bind.Member("m_pLableNextCoolDown", m_pLableNextCoolDown);
    bind.Member("m_pLeftDay", m_pLeftDay);
    bind.Member("m_pNodeUpgrademark", m_pNodeUpgrademark);
    bind.Tap("onShowBonus", &VQBonusLayer::OnShowBonus);
}

void VQBonusLayer::OnNodeLoaded() {
    setUpdateEnabled(true);
    // Without this the layout's own texts would stand until the first frame's update.
    Update(0);
}

void VQBonusLayer::Update(float) {
    UpdateLayerState();
    UpdateBounsValue();
    if (IsCoolingDown()) m_pLableNextCoolDown->setString(CountdownText());
    if (Logic().IsInUpgradeTime()) m_pLeftDay->setString(DaysLeftText());
}

void VQBonusLayer::UpdateLayerState() {
    if (!IsLoggedIn()) return TweenToState(BonusLayerState::Offline);
    TweenToState(IsCoolingDown() ? BonusLayerState::Count : BonusLayerState::Claim);
}

void VQBonusLayer::UpdateBounsValue() {
    m_pNodeUpgrademark->setVisible(IsLoggedIn() && Logic().IsInUpgradeTime());
}

void VQBonusLayer::TweenToState(BonusLayerState state) {
    // Going from Count to Count plays nothing; otherwise the timeline would restart in every
    // frame.
    if (std::exchange(m_state, state) != state) PlayCCBAnimation(this, kTimelines[static_cast<int>(state)]);
}

void VQBonusLayer::OnShowBonus() {
    if (IsLoggedIn()) VQCCBDialog::Push(CurrentLayout());
}
