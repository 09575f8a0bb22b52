// The quests' part of the player profile. Change it through VQUserData, which stores it afterwards.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Classes/BrushCore/Storage/IJsonSerializable.h"

struct TASK_REWARD {
    bool IsEmpty() const { return chip <= 0 && crystal <= 0 && exp <= 0; }
    void Add(const TASK_REWARD& more);

    std::int64_t chip = 0;
    std::int64_t crystal = 0;  // credited as gold
    int exp = 0;
};

struct TASK_DATA {
    void Fields(JsonFields& field);

    int id = 0;
    std::int64_t count = 0;
    bool claimed = false;
    TASK_REWARD reward;
};

class VQTaskData : public JsonRecord {
public:
    void Fields(JsonFields& field) override;
    // All or nothing, followed by AnnounceChange. To read into a scratch copy quietly, use JsonFields::Read.
    bool Parse(const Json::Value& json) override;
    // Dispatches VQ_GAME_EVENT_TASK_DATA_CHANGED.
    static void AnnounceChange();

    // Takes the server's [current ids, next ids]; a set that still runs is kept. Anything else is ignored.
    void RefreshServerData(const Json::Value& json);
    void RefreshNewTasks(const std::vector<int>& ids);
    // Moves on to the next set, or asks the server for one and returns false.
    bool NextTasks();
    // Just after the next local midnight, in server time.
    static int GetNextRefreshTime();

    // Null for a quest that is not held. Valid until the set changes.
    const TASK_DATA* GetTaskData(int id) const;
    const std::map<int, TASK_DATA>& GetTaskDataMap() const { return m_tasks; }
    const TASK_REWARD& GetAllClearReward() const { return m_allClearReward; }
    // What earlier sets had earned and the player did not take.
    const TASK_REWARD& GetLastReward() const { return m_lastReward; }
    int GetExpireTime() const { return m_expireTime; }
    bool IsRewarded() const { return m_rewarded; }
    // Which of the all-clear reward's two currencies its preview keeps secret: 0 gold, 1 chips.
    int GetHideIndex() const { return m_hideIndex; }

    void IncreaseTriggerCount(int id, std::int64_t count);
    void SetTriggerCount(int id, std::int64_t count);
    // Both succeed once.
    bool ClaimTaskReward(int id);
    bool ClaimAllClearReward();
    void ClearLastReward() { m_lastReward = {}; }

private:
    void EndSet();

    TASK_REWARD m_allClearReward;
    TASK_REWARD m_lastReward;
    int m_expireTime = 0;
    bool m_rewarded = false;
    int m_hideIndex = 0;
    std::map<int, TASK_DATA> m_tasks;
    std::vector<int> m_nextIds;  // not saved
};
