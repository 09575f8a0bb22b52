/*
 * Reads the Vegas themes, drops the invalid ones and lists the rest by "Order", from which each
 * lobby tab picks its ids.
 */
#include "Classes/Tables/VQThemeVegasTable.h"

#include <algorithm>

#include "Classes/Tables/VQTableRows.h"

void THEME_DATA_ENTRY_VEGAS::Fields(JsonFields& field) {
    THEME_DATA_ENTRY::Fields(field);
    field("Mode", mode);
}

std::vector<int> VQThemeVegasTable::GetVegasListInOrder(VQVegasThemeType mode) const {
    std::vector<int> ids;
    for (const Row& row : m_inOrder) {
        if (row->mode == mode) ids.push_back(row->themeId);
    }
    return ids;
}

bool VQThemeVegasTable::Rebuild(const Json::Value& json) {
    std::vector<Row> rows;
    if (!FromJson(json, rows)) return false;
    m_inOrder = table_rows::Select(rows, std::mem_fn(&THEME_DATA_ENTRY::IsValid));
    // Indexed before the sort, while the rows stand in file order: of two with one id, the later
    // in the file stays, whatever their "Order".
    table_rows::Reindex(m_byId, m_inOrder, &THEME_DATA_ENTRY::themeId);
    // Stable, so themes with equal "Order" keep their file order.
    std::stable_sort(m_inOrder.begin(), m_inOrder.end(),
                     [](const Row& a, const Row& b) { return a->order < b->order; });
    return true;
}
