/*
 * Counts up just the parts of a reward that are above zero; experience passes on where it starts,
 * but not its amount.
 */
#include "Classes/View/Quests/VQTaskRewardView.h"

#include "Classes/View/VQViewManager.h"

void CountUpTaskReward(const TASK_REWARD& reward, const VQTaskRewardOrigins& from) {
    VQViewManager& navigator = *VQViewManager::GetInstance();
    if (reward.exp > 0) navigator.UpdateViewExpAndLevel(from.exp);
    if (reward.crystal > 0) navigator.DeltaViewGold(reward.crystal, from.gold);
    if (reward.chip > 0) navigator.DeltaViewChips(reward.chip, from.chips);
}
