/*
 * Reads the quest rewards and keeps one row for each player level, with the highest level's row as
 * the fallback.
 */
#include "Classes/Tables/VQTaskRewardTable.h"

#include "Classes/Tables/VQTableRows.h"

void TASK_REWARD_ENTRY::Fields(JsonFields& field) {
    field("player_level", playerLevel);
    field("reward_exp", rewardExp);
    field("reward_coin", rewardCoin);
    field("reward_crystal", rewardCrystal);
    field("all_clear_exp_ratio", allClearExpRatio);
    field("all_clear_coin_ratio", allClearCoinRatio);
    field("all_clear_crystal_ratio", allClearCrystalRatio);
}

std::shared_ptr<const TASK_REWARD_ENTRY> VQTaskRewardTable::GetRewardEntry(int level) const {
    const auto row = table_rows::Find(m_byLevel, level);
    // The test groups as "row found or table empty", so rbegin() is reached only when there is a
    // last row. With rows for levels 1, 2 and 5, level 9 gets the row of 5, and so does level 3.
    return row || m_byLevel.empty() ? row : m_byLevel.rbegin()->second;
}

Json::Value VQTaskRewardTable::toJSON() const {
    return table_rows::WriteIndex(m_byLevel);
}

bool VQTaskRewardTable::Rebuild(const Json::Value& rows) {
    return table_rows::ReadIndex(rows, m_byLevel, &TASK_REWARD_ENTRY::playerLevel);
}
