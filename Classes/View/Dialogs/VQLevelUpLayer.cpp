/*
 * Shows the rewards of one level at a time and moves them to the counters when they are collected.
 * InitUI loads the amounts into m_chips and m_gold, CountRewardsUp empties them, and PlayDisappear
 * either shows the next queued level in the same dialog or closes it. OnPopStack runs through the
 * whole queue in the same way without waiting for taps.
 */
#include "Classes/View/Dialogs/VQLevelUpLayer.h"

#include <utility>

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQLogicRewardLogic.h"
#include "Classes/Tables/VQPlayerLevelTable.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelString.h"

void VQLevelUpLayer::Bind(VQBindings& bind) {
    bind.Member("m_pChipsValue", m_pChipsValue);
    bind.Member("m_pGemValue", m_pGemValue);
    bind.Member("m_pLevelValue", m_pLevelValue);
    bind.Member("m_pLoginChipLabel", m_pLoginChipLabel);
    bind.Member("m_pLoginGemLabel", m_pLoginGemLabel);
    bind.Member("m_pNodeChip", m_pNodeChip);
    bind.Member("m_pNodeGem", m_pNodeGem);
    bind.Member("m_topParticle", m_topParticle);
    bind.Tap("onCollect", &VQLevelUpLayer::OnCollect);
}

void VQLevelUpLayer::InitUI(const Level& level) {
    // A null level leaves the labels and the pending amounts as they were.
    if (!level) return;
    m_chips = level->rewardChip;
    m_gold = level->rewardGold;
    m_pChipsValue->setString(FormatStr("+%d", m_chips));
    m_pGemValue->setString(FormatStr("+%d", m_gold));
    m_pLevelValue->setString(std::to_string(level->playerLevel));

    const bool upgraded = VQGameRuntime::GetInstance()->GetRewardLogic()->IsInUpgradeTime();
    m_pLoginChipLabel->setString(std::to_string(upgraded ? level->loginChipUpgradeDaily : level->loginChip));
    m_pLoginGemLabel->setString(std::to_string(upgraded ? level->loginGoldUpgradeDaily : level->loginGold));
    m_topParticle->setFree(false);
}

void VQLevelUpLayer::OnCollect() {
    CountRewardsUp();
    PlayDisappear();
}

void VQLevelUpLayer::CountRewardsUp() {
    VQViewManager& navigator = *VQViewManager::GetInstance();
    // The exchange zeroes the amount as it is handed over, so a repeated call adds nothing: with
    // 500 pending, the first call sends 500 and the next one finds 0.
    if (m_chips > 0) navigator.DeltaViewChips(std::exchange(m_chips, 0), *m_pNodeChip);
    if (m_gold > 0) navigator.DeltaViewGold(std::exchange(m_gold, 0), *m_pNodeGem);
}

void VQLevelUpLayer::ShowNextLevel() {
    // Needs a queue that is not empty, which both callers test beforehand.
    InitUI(m_queue.front());
    m_queue.pop_front();
}

void VQLevelUpLayer::PlayDisappear() {
    if (m_queue.empty()) {
        Close();
        VQViewManager::GetInstance()->ClearLevelUp();
    } else {
        ShowNextLevel();
        PlayAnimation(kDefaultTimeline);
    }
}

// Swept away uncollected, it would leave the counters short of the profile.
void VQLevelUpLayer::OnPopStack() {
    // The level on show goes first, since InitUI would overwrite its amounts with those of the
    // next one.
    CountRewardsUp();
    while (!m_queue.empty()) {
        ShowNextLevel();
        CountRewardsUp();
    }
}
