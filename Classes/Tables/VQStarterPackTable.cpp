/*
 * Reads the starter packs and keeps those of the running platform, by id. Rebuild lets Fields fill
 * each row, then files the matching ones.
 */
#include "Classes/Tables/VQStarterPackTable.h"

#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/Tables/VQTableRows.h"

void StarterPackEntry::Fields(JsonFields& field) {
    field(KEY_ID, m_id);
    field(KEY_COOLDOWN_TIME, m_coolDownTime);
    field(KEY_OFF_PERCENT, m_offPercent);
    field(KEY_CURRENT_PRIZE, m_currentPrize);
    field(KEY_ORIGINAL_PRIZE, m_originalPrize);
    table_rows::Amount(field, KEY_CHIPS, m_chips);
    table_rows::Amount(field, KEY_GOLDS, m_golds);
    field(KEY_PRODUCT_ID, m_productId);
    field(KEY_PLATFORM, m_platform);
}

// The first byte is skipped unread, so the text must open with a one-byte currency sign: "$0.99"
// gives 0.99.
float StarterPackEntry::getPriceInDollar() const {
    return table_rows::ReadPrice(m_currentPrize);
}

std::shared_ptr<const StarterPackEntry> VQStarterPackTable::getStarterPackEntry(int id) const {
    return table_rows::Find(m_byId, id);
}

bool VQStarterPackTable::Rebuild(const Json::Value& json) {
    table_rows::Rows<StarterPackEntry> rows;
    if (!FromJson(json, rows)) return false;
    for (const auto& row : rows) {
        // Rows of other platforms are passed over without failing the load.
        if (row->getPlatform() == VQPlatformUtil::GetPlatform()) m_byId[row->getId()] = row;
    }
    return true;
}
