/*
 * Generates a reward when the dialog loads, shows its kind and amount, and pays it from OnPopStack
 * rather than from the button. VQRewardedVideoLogic holds the reward between the two steps.
 */
#include "Classes/View/Dialogs/VQRewardedVideoCollectLayer.h"

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "Classes/View/VQViewManager.h"

namespace {

VQRewardedVideoLogic& Videos() {
    return *VQGameRuntime::GetInstance()->GetRewardedVideoLogic();
}

}  // namespace

void VQRewardedVideoCollectLayer::Bind(VQBindings& bind) {
    // Adds the onClose tap, which this override would otherwise drop.
    VQRewardedVideoDialog::Bind(bind);
    bind.Member("m_pCrystalNode", m_pCrystalNode);
    bind.Member("m_pChipNode", m_pChipNode);
    bind.Member("m_pNum", m_pNum);
    bind.Tap("onCollect", &VQRewardedVideoCollectLayer::onCollect).Unguarded();
}

void VQRewardedVideoCollectLayer::OnLoad() {
    // Has to come before GetReward, so that the labels show the new reward.
    Videos().GenerateReward();
    const VQRewardedVideoReward& reward = Videos().GetReward();
    m_pCrystalNode->setVisible(reward.kind == VQRewardedVideoReward::kCrystal);
    m_pChipNode->setVisible(reward.kind == VQRewardedVideoReward::kChip);
    m_pNum->setString(std::to_string(reward.amount));
}

void VQRewardedVideoCollectLayer::onCollect() {
    // Only closes and moves on to the next offer. GiveReward belongs to OnPopStack, and calling it
    // here too would pay twice.
    if (closeImplementation()) VQViewManager::GetInstance()->ShowRewardedVideoLayer();
}

void VQRewardedVideoCollectLayer::GiveReward() {
    Videos().GiveReward();
    const VQRewardedVideoReward& reward = Videos().GetReward();
    if (reward.kind == VQRewardedVideoReward::kChip) {
        VQViewManager::GetInstance()->DeltaViewChips(reward.amount, *m_pChipNode);
    } else {
        VQViewManager::GetInstance()->DeltaViewGold(reward.amount, *m_pCrystalNode);
    }
}
