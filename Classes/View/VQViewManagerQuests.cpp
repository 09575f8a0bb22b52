// The navigator's operations for quests, and the popup manager's notices about them.

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Quests/VQTaskHintLayer.h"
#include "Classes/View/Quests/VQTaskLastRewardLayer.h"
#include "Classes/View/Quests/VQTaskLayer.h"
#include "Classes/View/Quests/VQTaskRewardLayer.h"
#include "Classes/View/VQPopupManager.h"
#include "Classes/View/VQViewManager.h"

namespace {

// Returns a reference, so the runtime and its quest logic must exist before any caller here runs.
VQTaskLogic& Quests() {
    return *VQGameRuntime::GetInstance()->GetTaskLogic();
}

void PushAllClearReward(bool claimMode, const TASK_REWARD& reward) {
    VQCCBDialog::Push<VQTaskRewardLayer>("QuestReward.ccbi")->InitUI(claimMode, reward);
}

}  // namespace

void VQViewManager::ShowTaskLayer() {
    VQCCBDialog::Push<VQTaskLayer>("Quest.ccbi", "Quest_w.ccbi");
}

void VQViewManager::ShowTaskClearReward() {
    PushAllClearReward(false, Quests().GetAllClearReward());
}

// Opens the same dialog as ShowTaskClearReward(), but in claim mode. A delay of zero or less
// pushes it before this call returns.
void VQViewManager::ShowTaskClear(float delay) {
    // Read now: midnight may bring another set before the delay is over.
    const auto push = [reward = Quests().GetAllClearReward()] { PushAllClearReward(true, reward); };
    if (delay > 0) {
        RunAfter(*m_root, delay, push);
    } else {
        push();
    }
}

void VQPopupManager::ShowTaskProgress() {
    // Called just once and kept in a local: as its name says, the call also clears what it
    // returns, so a second one could not supply InitUI().
    const std::set<int> changed = Quests().GetAndClearProgressChanged();
    if (changed.empty()) return;
    VQCCBDialog::LoadFromFile("item/Quest_list_claim.ccbi", m_node.get(), false).as<VQTaskHintLayer>()->InitUI(changed);
}

void VQPopupManager::ShowTaskLastReward() {
    constexpr float kDelay = 0.5f;
    RunAfter(*m_node, kDelay, [] {
        // Claimed when the delay is over, not before it as in ShowTaskClear(). An empty reward
        // opens no dialog.
        const TASK_REWARD reward = Quests().GetAndClaimLastReward();
        if (!reward.IsEmpty()) VQCCBDialog::Push<VQTaskLastRewardLayer>("QuestReward_all.ccbi")->Init(reward);
    });
}
