#include "Classes/Tables/VQPlayerLevelTable.h"

#include "Classes/Tables/VQTableRows.h"

using table_rows::Amount;

namespace {

// The server's rows name the upgraded bonus without "_daily"; the rows that toJSON writes only with it.
bool IsComplete(const Json::Value& row) {
    const auto has = [&row](const char* key) { return !JsonMember(row, key).isNull(); };
    return has("Player_level") && has("Upgrade_exp") && has("Reward_chip") && has("Reward_gold") && has("Login_chip") &&
           has("Login_gold") &&
           ((has("Login_chip_upgrade") && has("Login_gold_upgrade")) ||
            (has("Login_chip_upgrade_daily") && has("Login_gold_upgrade_daily")));
}

}  // namespace

void PLAYER_LEVEL_TABLE_ENTRY::Fields(JsonFields& field) {
    field("Player_level", playerLevel);
    Amount(field, "Upgrade_exp", upgradeExp);
    Amount(field, "Reward_chip", rewardChip);
    Amount(field, "Reward_gold", rewardGold);
    Amount(field, "Login_chip", loginChip);
    Amount(field, "Login_gold", loginGold);
    Amount(field, "Login_chip_upgrade_daily", loginChipUpgradeDaily);
    Amount(field, "Login_gold_upgrade_daily", loginGoldUpgradeDaily);
}

std::shared_ptr<const PLAYER_LEVEL_TABLE_ENTRY> VQPlayerLevelTable::GetEntryByLevel(int level) const {
    return table_rows::Find(m_byLevel, level);
}

std::shared_ptr<const PLAYER_LEVEL_TABLE_ENTRY> VQPlayerLevelTable::GetEntryAbove(int level) const {
    return level < GetMaxLevel() ? GetEntryByLevel(level + 1) : nullptr;
}

Json::Value VQPlayerLevelTable::toJSON() const {
    return ToJson(m_rows);
}

// The second row is the one checked, since the first level has no experience to reach and no reward.
bool VQPlayerLevelTable::Rebuild(const Json::Value& rows) {
    if (!IsComplete(rows[1]) || !FromJson(rows, m_rows)) return false;
    table_rows::Reindex(m_byLevel, m_rows, &PLAYER_LEVEL_TABLE_ENTRY::playerLevel);
    return true;
}
