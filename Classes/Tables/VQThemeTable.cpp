/*
 * Holds what Vegas and classic themes share: the reading of a row and the lookups by id, level and
 * scheme. The derived tables fill m_byId and m_inOrder in their Rebuild, and the lookups here only
 * read them. Results from m_byId come by ascending id, those from m_inOrder in the derived table's
 * order.
 */
#include "Classes/Tables/VQThemeTable.h"

#include "Classes/Tables/VQTableRows.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQThemeVegasTable.h"

void THEME_DATA_ENTRY::Fields(JsonFields& field) {
    if (field.IsReading()) scheme = VQ_DESK_SCHEME_VEGAS;  // an absent number reads as 0
    field("ThemeID", themeId);
    field("DeskSchemeType", scheme);
    field("Unlock_lv", unlockLevel);
    field("Bonus_game", bonusGame);
    field("Group", group);
    field("Min_bet", minBet);
    field("Order", order);
    field("Condition", condition);
    table_rows::Amount(field, "Crystal_needed", crystalNeeded);
    field("String", text);
    field("Festival_Title", festivalTitle);
    field("Festival_Text", festivalText);
    // A number outside the known schemes becomes the invalid one, so the row is still read and
    // IsValid can tell it by one comparison.
    if (scheme < 0 || scheme > VQ_DESK_SCHEME_INVALID) scheme = VQ_DESK_SCHEME_INVALID;
    if (bonusGame < 0 || bonusGame > VQ_MIN_GAME_INVALID) bonusGame = VQ_MIN_GAME_INVALID;
}

template <typename Entry>
auto VQThemeTable<Entry>::GetThemeData(int themeId) const -> Row {
    return table_rows::Find(m_byId, themeId);
}

template <typename Entry>
auto VQThemeTable<Entry>::GetThemeOfUnlockLevel(int level) const -> std::vector<Row> {
    // Only an exact match counts: a theme of level 5 is listed for 5 but not for 6, unlike in
    // getCanPlayThemeIdsByLevel.
    return table_rows::Select(m_inOrder, [level](const Entry& row) { return row.unlockLevel == level; });
}

template <typename Entry>
auto VQThemeTable<Entry>::GetThemeDataFromLevelId(int level) const -> Row {
    for (const auto& [id, row] : m_byId) {
        if (row->unlockLevel == level) return row;
    }
    return nullptr;
}

template <typename Entry>
std::set<int> VQThemeTable<Entry>::getCanPlayThemeIdsByLevel(int level) const {
    std::set<int> ids;
    for (const auto& [id, row] : m_byId) {
        // The level alone decides; the unlock condition and the gold price are not looked at.
        if (row->unlockLevel <= level) ids.insert(id);
    }
    return ids;
}

template <typename Entry>
int VQThemeTable<Entry>::getIndexFromDeskSchemeType(VQDeskSchemeType scheme) const {
    for (const auto& [id, row] : m_byId) {
        if (row->scheme == scheme) return id;
    }
    return -1;
}

template <typename Entry>
void VQThemeTable<Entry>::populateThemeIds(std::vector<int>& ids) const {
    for (const auto& [id, row] : m_byId) ids.push_back(id);
}

template <typename Entry>
Json::Value VQThemeTable<Entry>::toJSON() const {
    return table_rows::WriteIndex(m_byId);
}

// The members are defined in this file, so other files link against these two instances, which the
// tables' headers declare extern. A theme table with another row type needs its own line here.
template class VQThemeTable<THEME_DATA_ENTRY_VEGAS>;
template class VQThemeTable<THEME_DATA_ENTRY_CLASSIC>;
