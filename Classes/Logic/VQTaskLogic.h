// The day's quests: counts their progress, works out their rewards and moves on to the next set at midnight.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "Classes/Logic/VQTaskItem.h"
#include "libKelSDK/core/KelEventListener.h"
#include "libKelSDK/core/noncopyable.h"

class VQTaskRewardTable;

class VQTaskLogic : private kelsdk::noncopyable, private KelEventListener {
public:
    // Stands for the whole set in FillTaskReward.
    static constexpr int kAllClearId = -1;

    bool Init(std::shared_ptr<VQUserData> userData, std::shared_ptr<const VQTaskTable> tasks,
              std::shared_ptr<const VQTaskRewardTable> rewards);
    void Update();
    // Rebuilds the items from the profile, skipping quests that the table lacks. False when there are none.
    bool RefreshTasks();

    void TriggerRoundCollectCard(VQGameMode mode, VQDeskSchemeType scheme, const VQTaskItem::Cards& foundationCards);
    void TriggerRoundWonChips(VQGameMode mode, VQDeskSchemeType scheme, std::int64_t chips);
    void TriggerMinGame(VQGameMode mode, VQDeskSchemeType scheme, VQMinGameType game, int multiplier);
    void TriggerUseItem(VQGameMode mode, VQDeskSchemeType scheme, VQ_MERCHANDISE_TYPE item);
    void TriggerBet(VQDeskSchemeType scheme, int betId);
    void TriggerCollectBonus(bool inUpgradeTime);

    // The server has answered and there is a quest.
    bool HasTask() const;
    // Null for a quest that is not in the set.
    std::shared_ptr<VQTaskItem> GetTaskItem(int id) const;
    std::vector<int> GetTaskList() const;
    int GetSecondsToRefresh() const { return m_secondsToRefresh; }
    // The quests that have moved since the last call.
    std::set<int> GetAndClearProgressChanged();

    bool HasCanClaimTask() const;
    int GetClaimedCount() const;
    bool IsAllClaimed() const;
    TASK_REWARD GetAllClearReward() const;
    int GetHideIndex() const;
    bool ClaimAllClearReward();
    // Credits and returns what earlier sets left untaken.
    TASK_REWARD GetAndClaimLastReward();

    // The quest's reward at the player's level; false when a table lacks the row.
    bool FillTaskReward(int id, TASK_REWARD& reward) const;
    // Adds what the current set has earned and the player has not taken.
    void CalcLastReward(TASK_REWARD& reward) const;
    // Reports the state of the set to analytics.
    void LogEvent() const;

private:
    void TriggerAction(VQGameMode mode, const std::function<bool(VQTaskItem&)>& advance);
    int CountItems(bool (VQTaskItem::*test)() const) const;

    std::shared_ptr<VQUserData> m_userData;
    std::shared_ptr<const VQTaskTable> m_tasks;
    std::shared_ptr<const VQTaskRewardTable> m_rewards;
    std::map<int, std::shared_ptr<VQTaskItem>> m_items;
    int m_secondsToRefresh = 0;
    std::set<int> m_changedIds;
    bool m_expired = false;
};
