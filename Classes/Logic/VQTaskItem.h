// One current quest: its row of the table and its progress in the profile.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Logic/VQTaskData.h"
#include "Classes/Tables/VQGameTypes.h"
#include "Classes/Tables/VQTaskTable.h"

class VQPokerCard;
class VQUserData;

// Safe to hold after its set has ended: it then shows no progress and pays nothing.
class VQTaskItem {
public:
    using Cards = std::vector<VQPokerCard*>;

    void Init(int id, std::shared_ptr<VQUserData> userData, std::shared_ptr<const TASK_ENTRY> entry);

    int GetId() const { return m_id; }
    const TASK_ENTRY& GetEntry() const { return *m_entry; }
    VQGameMode GetTargetGameMode() const;
    std::int64_t GetTotalCount() const { return m_entry->param1; }
    std::int64_t GetCurrentCount() const { return GetData().count; }
    bool IsCompleted() const { return GetCurrentCount() >= GetTotalCount(); }
    bool IsClaimed() const { return GetData().claimed; }
    bool CanClaim() const { return IsCompleted() && !IsClaimed(); }
    TASK_REWARD GetTaskReward() const { return GetData().reward; }

    // Each returns whether the quest moved.
    bool RoundCollectCard(VQDeskSchemeType scheme, const Cards& foundationCards);
    bool RoundWonChip(VQDeskSchemeType scheme, std::int64_t chips);
    bool MinGame(VQDeskSchemeType scheme, VQMinGameType game, int multiplier);
    bool UseItem(VQDeskSchemeType scheme, VQ_MERCHANDISE_TYPE item);
    bool BetID(VQDeskSchemeType scheme, int betId);
    bool CollectBonus(bool inUpgradeTime);

    // Credits the reward of a completed quest, once.
    bool Claim();

private:
    TASK_DATA GetData() const;
    // Adds to the count of an unfinished quest of this type.
    bool Advance(VQ_TASK_TYPE type, std::int64_t count = 1);

    int m_id = 0;
    std::shared_ptr<const TASK_ENTRY> m_entry;
    std::shared_ptr<VQUserData> m_userData;
};

// Credits the positive parts of a quest reward.
void CreditTaskReward(VQUserData& userData, const TASK_REWARD& reward);
