// What quests pay at each player level ("task_reward.json").
#pragma once

#include <map>

#include "Classes/Tables/VQSerializableTable.h"

struct TASK_REWARD_ENTRY : JsonRecord {
    void Fields(JsonFields& field) override;

    int playerLevel = 0;
    int rewardExp = 0;
    int rewardCoin = 0;
    int rewardCrystal = 0;
    float allClearExpRatio = 0;  // the shares paid for clearing a whole set
    float allClearCoinRatio = 0;
    float allClearCrystalRatio = 0;
};

class VQTaskRewardTable : public VQSerializableTable {
public:
    // A level without a row has that of the highest level. Null while the table is empty.
    std::shared_ptr<const TASK_REWARD_ENTRY> GetRewardEntry(int level) const;

    Json::Value toJSON() const override;

private:
    bool Rebuild(const Json::Value& rows) override;

    std::map<int, std::shared_ptr<const TASK_REWARD_ENTRY>> m_byLevel;
};
