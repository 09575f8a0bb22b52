/*
 * Reads the classic themes and lists them by ascending id; "Order" plays no part here.
 */
#include "Classes/Tables/VQThemeClassicTable.h"

#include "Classes/Tables/VQTableRows.h"

void THEME_DATA_ENTRY_CLASSIC::Fields(JsonFields& field) {
    THEME_DATA_ENTRY::Fields(field);
    // A row must therefore state a negative stake id to let the player choose.
    if (field.IsReading()) enterBet = 0;  // an absent number reads as 0
    field("Enter_bet", enterBet);
}

bool VQThemeClassicTable::Rebuild(const Json::Value& rows) {
    if (!table_rows::ReadIndex(rows, m_byId, &THEME_DATA_ENTRY::themeId)) return false;
    m_inOrder.clear();
    for (const auto& [id, row] : m_byId) m_inOrder.push_back(row);
    return true;
}
