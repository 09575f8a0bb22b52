/*
 * Counts down or offers the claim while the upgrade runs, and in the first frame after it has the
 * claim time updated and gives way to the cooling dialog.
 */
#include "Classes/View/BonusGames/VQBonusUpgradeCollectLayer.h"

#include "Classes/Logic/VQLogicRewardLogic.h"

using namespace VQDailyBonus;

BonusUpgradeCollectLayerState VQBonusUpgradeCollectLayer::GetWantedState() const {
    return IsCoolingDown() ? BonusUpgradeCollectLayerState::Count : BonusUpgradeCollectLayerState::Claim;
}

void VQBonusUpgradeCollectLayer::update(float) {
    if (Logic().IsInUpgradeTime()) return Refresh();
    Logic().callUpdateRewardClaimTime();
    GiveWayTo(kCoolingLayout);
}
