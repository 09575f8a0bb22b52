/*
 * Picks the odds groups for a pass rate. Rebuild reads the bands and notes the lowest and highest
 * rate they cover, and GetEntryByRate clamps to these before it searches.
 */
#include "Classes/Tables/VQWinRateTable.h"

#include <algorithm>

#include "Classes/BrushCore/Storage/JsonFields.h"

void WINRATE_TABLE_ENTRY::Fields(JsonFields& field) {
    field("Id", id);
    field("min_win_rate", minWinRate);
    field("max_win_rate", maxWinRate);
    field("wheel_group", wheelGroup);
    field("scratcher_group", scratcherGroup);
}

std::shared_ptr<const WINRATE_TABLE_ENTRY> VQWinRateTable::GetEntryByRate(int rate) const {
    // With bands 0 to 30 and 30 to 60 the limits are 1 and 60: rate 0 counts as 1 and finds the
    // first band, 30 is still in the first, and 75 counts as 60 and finds the second.
    const int clamped = rate > m_highestRate ? m_highestRate : std::max(rate, m_lowestRate);
    for (const auto& row : m_rows) {
        if (row->minWinRate < clamped && clamped <= row->maxWinRate) return row;
    }
    return nullptr;
}

Json::Value VQWinRateTable::toJSON() const {
    return ToJson(m_rows);
}

bool VQWinRateTable::Rebuild(const Json::Value& rows) {
    constexpr int kAlways = 100;
    if (!FromJson(rows, m_rows)) return false;
    m_lowestRate = kAlways;
    m_highestRate = 0;
    for (const auto& row : m_rows) {
        // The lower bound lies outside its band, so the least rate inside is one above it.
        if (row->minWinRate < m_lowestRate) m_lowestRate = row->minWinRate + 1;
        m_highestRate = std::max(m_highestRate, row->maxWinRate);
    }
    return true;
}
