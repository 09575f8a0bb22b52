/*
 * Draws a quest's name, reward and progress, either as a claimable row or as a hint. InitItem
 * keeps the quest and the link to the list before it draws; InitWitTaskItem only draws, so a row
 * filled by it alone has nothing to claim. A claim goes to the quest first, then redraws the row,
 * runs up the counters and tells the list.
 */
#include "Classes/View/Quests/VQCCBTaskItem.h"

#include <algorithm>

#include "Classes/Logic/VQTaskItem.h"
#include "Classes/View/Quests/VQTaskLayerLogic.h"
#include "Classes/View/Quests/VQTaskRewardView.h"
#include "libKelSDK/core/KelString.h"

namespace {

// Keeps counts narrow: 999 stays 999, 1500 becomes 1.5K, and 123456 becomes 123K, cut off rather
// than rounded.
std::string ShortCount(long long count) {
    if (count > 99'999) return FormatStr("%lldK", count / 1000);
    if (count >= 1000) return FormatStr("%.1fK", static_cast<double>(count) / 1000);
    return FormatStr("%lld", count);
}

}  // namespace

void VQCCBTaskItem::Bind(VQBindings& bind) {
    bind.Member("m_pTaskName", m_pTaskName);
    bind.Member("m_pTaskCount", m_pTaskCount);
    bind.Member("m_pRewardNum", m_pRewardNum);
    bind.Member("m_pTaskCountNode", m_pTaskCountNode);
    bind.Member("m_pProgressBar", m_pProgressBar);
    bind.Member("m_pChipIcon", m_pChipIcon);
    bind.Member("m_pExpIcon", m_pExpIcon);
    bind.Member("m_pGoldIcon", m_pGoldIcon);
    bind.Member("m_pClaimNode", m_pClaimNode);
    bind.Member("m_pTickNode", m_pTickNode);
    bind.Member("m_pVegasNode", m_pVegasNode);
    bind.Tap("onClaim", &VQCCBTaskItem::onClaim).Unguarded();
}

void VQCCBTaskItem::InitItem(std::shared_ptr<VQTaskItem> quest, std::shared_ptr<VQTaskLayerLogic> layerLogic) {
    if (!quest || !layerLogic) return;
    m_quest = std::move(quest);
    m_layerLogic = std::move(layerLogic);
    InitWitTaskItem(*m_quest, false);
}

void VQCCBTaskItem::InitWitTaskItem(const VQTaskItem& quest, bool hint) {
    m_pClaimNode->setVisible(quest.CanClaim() && !hint);
    m_pTickNode->setVisible(quest.IsClaimed() && !hint);
    // In a row the count disappears once the quest is completed or claimed; a hint keeps it in
    // either case.
    m_pTaskCountNode->setVisible(hint || (!quest.IsClaimed() && !quest.IsCompleted()));
    m_pVegasNode->setVisible(quest.GetTargetGameMode() == VQ_GAME_MODE_VEGAS);
    m_pTaskName->setString(quest.GetEntry().nameEn);
    ShowReward(quest);
    ShowProgress(quest);
}

void VQCCBTaskItem::ShowReward(const VQTaskItem& quest) {
    const TASK_REWARD reward = quest.GetTaskReward();
    // The row has space for one reward: chips come before gold when a quest pays both, and
    // experience is not shown.
    const bool paysChips = reward.chip > 0;
    m_pExpIcon->setVisible(false);
    m_pChipIcon->setVisible(paysChips);
    m_pGoldIcon->setVisible(!paysChips);
    m_pRewardNum->setString(FormatStr("+%d", static_cast<int>(paysChips ? reward.chip : reward.crystal)));
}

void VQCCBTaskItem::ShowProgress(const VQTaskItem& quest) {
    const std::int64_t target = quest.GetTotalCount();
    // Progress beyond the goal is held at the goal, so 12 of 10 reads 10/10.
    const std::int64_t current = std::min(quest.GetCurrentCount(), target);
    m_pTaskCount->setString(ShortCount(current) + "/" + ShortCount(target));

    // A target of 0 or less counts as done, which avoids a division by zero, and a negative count
    // gives an empty bar. 3 of 12 gives 0.25.
    const float done =
        target > 0 ? static_cast<float>(std::max<std::int64_t>(current, 0)) / static_cast<float>(target) : 1;
    m_pProgressBar->setRelativeSize({{done, 1}, {}});
    m_pProgressBar->setVisible(done > 0);  // a clip without a size would hide nothing
}

void VQCCBTaskItem::onClaim() {
    // InitItem sets m_quest and m_layerLogic together, so one null check covers both. When Claim
    // refuses, nothing is redrawn or counted up.
    if (!m_quest || !m_quest->Claim()) return;
    InitWitTaskItem(*m_quest, false);
    // The row itself serves as the node for chips, gold and experience alike.
    CountUpTaskReward(m_quest->GetTaskReward(), {*this, *this, *this});
    // Comes last, because the list may go on to claim the all-clear reward, which depends on this
    // quest being claimed.
    m_layerLogic->ClaimTask(m_quest->GetId());
}
