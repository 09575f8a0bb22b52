/*
 * Adds up the rewards it is given, shows the totals, and runs the counters up by them when the
 * dialog leaves the stack.
 */
#include "Classes/View/Quests/VQTaskLastRewardLayer.h"

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/View/Quests/VQTaskRewardView.h"

void VQTaskLastRewardLayer::Bind(VQBindings& bind) {
    bind.Member("m_pChipNode", m_pChipNode);
    bind.Member("m_pExpNode", m_pExpNode);
    bind.Member("m_pCrystalNode", m_pCrystalNode);
    bind.Member("m_pChipNum", m_pChipNum);
    bind.Member("m_pExpNum", m_pExpNum);
    bind.Member("m_pCrystalNum", m_pCrystalNum);
    bind.Tap("onCollect", &VQTaskLastRewardLayer::Close);
}

void VQTaskLastRewardLayer::Init(const TASK_REWARD& reward) {
    // Accumulates over calls: 500 chips and then 200 show as +700, and OnPopStack counts up that
    // same total.
    m_reward.Add(reward);
    m_pChipNum->setString("+" + NumberWithThousandSep(m_reward.chip));
    m_pExpNum->setString("+" + NumberWithThousandSep(m_reward.exp));
    m_pCrystalNum->setString("+" + NumberWithThousandSep(m_reward.crystal));
}

void VQTaskLastRewardLayer::OnPopStack() {
    // The nodes go in the order chips, gold, experience, which is not the order of the members.
    CountUpTaskReward(m_reward, {*m_pChipNode, *m_pCrystalNode, *m_pExpNode});
}
