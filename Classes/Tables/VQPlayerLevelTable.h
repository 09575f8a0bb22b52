// What each player level takes and gives ("player_level.json").
#pragma once

#include <map>
#include <vector>

#include "Classes/Tables/VQSerializableTable.h"

struct PLAYER_LEVEL_TABLE_ENTRY : JsonRecord {
    void Fields(JsonFields& field) override;

    int playerLevel = 0;
    int upgradeExp = 0;  // to reach this level from the one below
    int rewardChip = 0;  // paid on reaching it
    int rewardGold = 0;
    int loginChip = 0;  // the daily bonus
    int loginGold = 0;
    int loginChipUpgradeDaily = 0;  // the daily bonus during the upgrade period
    int loginGoldUpgradeDaily = 0;
};

class VQPlayerLevelTable : public VQSerializableTable {
public:
    // Null when there is no such level.
    std::shared_ptr<const PLAYER_LEVEL_TABLE_ENTRY> GetEntryByLevel(int level) const;
    // The row of the next level, or null.
    std::shared_ptr<const PLAYER_LEVEL_TABLE_ENTRY> GetEntryAbove(int level) const;
    int GetMaxLevel() const { return m_byLevel.empty() ? 0 : m_byLevel.rbegin()->first; }

    Json::Value toJSON() const override;

private:
    bool Rebuild(const Json::Value& rows) override;

    std::vector<std::shared_ptr<const PLAYER_LEVEL_TABLE_ENTRY>> m_rows;
    std::map<int, std::shared_ptr<const PLAYER_LEVEL_TABLE_ENTRY>> m_byLevel;
};
