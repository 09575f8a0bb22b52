// The navigator's operations for quests, and the popup manager's notices about them.

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/VQPopupManager.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelLog.h"

void VQViewManager::ShowTaskLayer() {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::ShowTaskClearReward() {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::ShowTaskClear(float) {
    KelLog("%s: screen not built", __func__);
}

void VQPopupManager::ShowTaskProgress() {
    const std::set<int> changed = VQGameRuntime::GetInstance()->GetTaskLogic()->GetAndClearProgressChanged();
    if (changed.empty()) return;
    KelLog("%s: screen not built", __func__);
}

void VQPopupManager::ShowTaskLastReward() {
    constexpr float kDelay = 0.5f;
    RunAfter(*m_node, kDelay, [] {
        const TASK_REWARD reward = VQGameRuntime::GetInstance()->GetTaskLogic()->GetAndClaimLastReward();
        if (reward.IsEmpty()) return;
        KelLog("ShowTaskLastReward: screen not built");
    });
}
