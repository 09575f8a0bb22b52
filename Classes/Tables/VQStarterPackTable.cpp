#include "Classes/Tables/VQStarterPackTable.h"

#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/Tables/VQTableRows.h"

void StarterPackEntry::Fields(JsonFields& field) {
    field("id", m_id);
    field("cooldown_time", m_coolDownTime);
    field("off_percent", m_offPercent);
    field("current_prize", m_currentPrize);
    field("original_prize", m_originalPrize);
    table_rows::Amount(field, "chips", m_chips);
    table_rows::Amount(field, "golds", m_golds);
    field("product_id", m_productId);
    field("platform", m_platform);
}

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
        if (row->getPlatform() == VQPlatformUtil::GetPlatform()) m_byId[row->getId()] = row;
    }
    return true;
}
