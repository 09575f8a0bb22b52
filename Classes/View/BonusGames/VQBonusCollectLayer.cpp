/*
 * Shows all the daily bonus's states in one dialog: the base's refresh asks it for the wanted
 * state, then has it update the amounts and marks.
 */
#include "Classes/View/BonusGames/VQBonusCollectLayer.h"

#include "Classes/Logic/VQLogicRewardLogic.h"

using namespace VQDailyBonus;

void VQBonusCollectLayer::Bind(VQBindings& bind) {
    VQBonusStateDialog::Bind(bind);
    m_upgraded.Bind(bind, "Upgrade");
    bind.Member("m_pNodeUpgrademark", m_pNodeUpgrademark);
    bind.Member("m_pParticleCollectBonus", m_pParticleCollectBonus);
}

BonusCollectLayerState VQBonusCollectLayer::GetWantedState() const {
    using State = BonusCollectLayerState;
    if (!IsLoggedIn()) return State::Offline;
    // During the upgrade period the plain states apply; outside it those with the upgrade's offer.
    if (Logic().IsInUpgradeTime()) return IsCoolingDown() ? State::Count : State::Claim;
    return IsCoolingDown() ? State::CountWithUpgrade : State::ClaimWithUpgrade;
}

void VQBonusCollectLayer::UpdateBounsValue() {
    m_pParticleCollectBonus->setVisible(IsLoggedIn() && Logic().GetRewardState() == VQ_REWARD_STATE_CLAIMABLE);
    m_pNodeUpgrademark->setVisible(IsLoggedIn() && Logic().IsInUpgradeTime());
    // Before the login the labels keep their last text.
    if (!IsLoggedIn()) return;
    m_normal.Show(CurrentAmounts());
    m_upgraded.Show(UpgradedAmounts());
}
