#include "Classes/View/BonusGames/VQBonusUpgradeCollectLayer.h"

#include "Classes/Logic/VQLogicRewardLogic.h"

using namespace VQDailyBonus;

BonusCollectLayerState VQBonusUpgradeCollectLayer::GetWantedState() const {
    return IsCoolingDown() ? BonusCollectLayerState::Count : BonusCollectLayerState::Claim;
}

void VQBonusUpgradeCollectLayer::update(float) {
    if (Logic().IsInUpgradeTime()) return Refresh();
    Logic().callUpdateRewardClaimTime();
    GiveWayTo(kCoolingLayout);
}
