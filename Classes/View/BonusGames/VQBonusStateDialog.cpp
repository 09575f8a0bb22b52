/*
 * Drives a dialog whose state can change while it is open. Each refresh asks the subclass for the
 * wanted state, plays that state's timeline if it is new, and then updates the amounts and the two
 * time labels.
 */
#include "Classes/View/BonusGames/VQBonusStateDialog.h"

#include <utility>

#include "Classes/Logic/VQLogicRewardLogic.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace VQDailyBonus;

namespace {

// By BonusCollectLayerState.
constexpr const char* kTimelines[] = {
    "", "ShowCount", "ShowCountWithUpgrade", "ShowClaim", "ShowClaimWithUpgrade", "Offline"};
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void VQBonusStateDialog::Bind(VQBindings& bind) {
    VQBonusDialog::Bind(bind);
    BindClaim(bind);
    bind.Member("m_pLableNextCoolDown", m_pLableNextCoolDown);
    bind.Member("m_pLeftDay", m_pLeftDay);
}

void VQBonusStateDialog::OnPushStack() {
    // It may still be shrinking from its last opening.
    stopAllActions();
    setScale(1);
    // Forgotten so that the refresh in the base's OnPushStack plays the timeline even if the state
    // is that of the last opening.
    m_state = BonusCollectLayerState::None;
    VQBonusDialog::OnPushStack();
}

void VQBonusStateDialog::Refresh() {
    TweenToState(GetWantedState());
    UpdateBounsValue();
    if (IsCoolingDown()) m_pLableNextCoolDown->setString(CountdownText());
    if (Logic().IsInUpgradeTime()) m_pLeftDay->setString(DaysLeftText());
}

void VQBonusStateDialog::TweenToState(BonusCollectLayerState state) {
    if (std::exchange(m_state, state) != state) PlayAnimation(kTimelines[static_cast<int>(state)]);
}

void VQBonusStateDialog::closeImplementation() {
    CloseDialog(this);
    // The node removes itself only once it has shrunk.
    run(act::sequence({act::scaleTo(kShrinkSeconds, 0), act::removeSelf()}));
}
