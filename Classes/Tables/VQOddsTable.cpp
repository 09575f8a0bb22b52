/*
 * Holds weighted multipliers in file order and hands them out one group at a time. Rebuild
 * replaces the rows only when group 1 is present and IsPlayableGroupSize accepts the size of each
 * group. A subclass can override that test to limit the sizes.
 */
#include "Classes/Tables/VQOddsTable.h"

#include "Classes/Tables/VQScratcherTable.h"
#include "Classes/Tables/VQTableRows.h"
#include "Classes/Tables/VQWheelTable.h"

template <typename Entry>
typename VQOddsTable<Entry>::Rows VQOddsTable<Entry>::GetGroupFactors(int group) const {
    return table_rows::Select(m_rows, [group](const Entry& row) { return row.group == group; });
}

template <typename Entry>
Json::Value VQOddsTable<Entry>::toJSON() const {
    return ToJson(m_rows);
}

template <typename Entry>
bool VQOddsTable<Entry>::Rebuild(const Json::Value& json) {
    Rows rows;
    if (!FromJson(json, rows)) return false;
    std::map<int, int> groupSizes;
    // Rows of groups 1, 1 and 2 give the sizes 2 for group 1 and 1 for group 2.
    for (const auto& row : rows) ++groupSizes[row->group];
    if (groupSizes.count(kFallbackGroup) == 0) return false;
    for (const auto& [group, size] : groupSizes) {
        if (!IsPlayableGroupSize(size)) return false;
    }
    m_rows = std::move(rows);
    return true;
}

template class VQOddsTable<WHEEL_TABLE_ENTRY>;
template class VQOddsTable<SCRATCHER_ENTRY>;
