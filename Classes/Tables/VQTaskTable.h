// The kinds of quest ("task.json").
#pragma once

#include <map>
#include <vector>

#include "Classes/Tables/VQSerializableTable.h"

// What a quest counts.
enum VQ_TASK_TYPE : int {
    VQ_TASK_TYPE_NONE = 0,
    VQ_TASK_TYPE_COLLECT_CARDS = 1,
    VQ_TASK_TYPE_CARDS_IN_ROUND = 2,  // the best round
    VQ_TASK_TYPE_CLEAR_ROUND = 3,
    VQ_TASK_TYPE_COLLECT_SPECIFIC_CARDS = 4,   // param2: rank 1-13; param3: 1 red, 2 black, 3-6 a suit; -1 any
    VQ_TASK_TYPE_COLLECT_CARDS_IN_SCHEME = 5,  // param2: the scheme
    VQ_TASK_TYPE_WIN_CHIPS = 6,
    VQ_TASK_TYPE_MIN_GAME = 7,  // param2: the least multiplier
    VQ_TASK_TYPE_USE_ITEM = 8,  // param2: the item + 1, or -1 for any
    VQ_TASK_TYPE_PLAY_ROUND = 9,
    VQ_TASK_TYPE_BET = 10,  // param2: the least stake id
    VQ_TASK_TYPE_COLLECT_BONUS = 11,
};

struct TASK_ENTRY : JsonRecord {
    void Fields(JsonFields& field) override;

    int taskId = 0;
    std::string nameEn;
    int group = 0;  // a set has one quest of each group
    VQ_TASK_TYPE type = VQ_TASK_TYPE_NONE;
    int mode = 0;    // 0 any, 1 Vegas, 2 classic
    int param1 = 0;  // the count to reach
    int param2 = 0;
    int param3 = 0;
    float expRatio = 0;  // shares of the reward row of the player's level
    float coinRatio = 0;
    float crystalRatio = 0;
};

class VQTaskTable : public VQSerializableTable {
public:
    // Null for an unknown id.
    std::shared_ptr<const TASK_ENTRY> GetTaskByID(int id) const;
    std::vector<std::shared_ptr<const TASK_ENTRY>> GetGroupTask(int group) const;

    Json::Value toJSON() const override;

private:
    bool Rebuild(const Json::Value& rows) override;

    std::vector<std::shared_ptr<const TASK_ENTRY>> m_rows;
    std::map<int, std::shared_ptr<const TASK_ENTRY>> m_byId;
};
