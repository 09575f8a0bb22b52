/*
 * Works through a sorted set of quest ids: each is taken out, shown and followed by the next when
 * its timer ends, until the set is empty and the toast disappears.
 */
#include "Classes/View/Quests/VQTaskHintLayer.h"

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/View/Framework/VQViewDef.h"

namespace {

constexpr float kReadingSeconds = 2;

}  // namespace

void VQTaskHintLayer::InitUI(const std::set<int>& ids) {
    // A timer left running would call NextHint as well and cut the new hint short.
    if (m_timer) m_timer->removeFromParent();
    m_ids.insert(ids.begin(), ids.end());
    NextHint();
}

void VQTaskHintLayer::NextHint() {
    while (!m_ids.empty()) {
        // The id leaves the set before the lookup, so an unknown quest is skipped and the loop
        // still ends.
        const int id = m_ids.extract(m_ids.begin()).value();
        if (const auto quest = VQGameRuntime::GetInstance()->GetTaskLogic()->GetTaskItem(id)) {
            m_pTaskItem->InitWitTaskItem(*quest, true);
            PlayAnimation(kAppear);
            m_timer = After(GetCCBAnimationLength(this, kAppear) + kReadingSeconds, [this] { NextHint(); });
            return;
        }
    }
    PlayAnimation(kDisappear);
}
