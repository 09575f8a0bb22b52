/*
 * Indexes the items that gold buys by id and looks them up by type.
 */
#include "Classes/Tables/VQMerchandiseTable.h"

#include "Classes/Tables/VQTableRows.h"

void MERCHANDISE_TABLE_ENTRY::Fields(JsonFields& field) {
    field("Merchandise_id", id);
    field("Name", name);
    field("Unlock_level", unlockLevel);
    field("Title", title);
    field("Effect", effect);
}

std::shared_ptr<const MERCHANDISE_TABLE_ENTRY> VQMerchandiseTable::GetMerchandiseEntry(VQ_MERCHANDISE_TYPE type) const {
    // Gives null for VQ_MERCHANDISE_NONE and for numbers outside 1 to 5, even if the file has such
    // a row. A new item type at the end must move the upper bound.
    if (type < VQ_MERCHANDISE_ADD_FLIP || type > VQ_MERCHANDISE_SPIN_AGAIN) return nullptr;
    return table_rows::Find(m_byId, type);
}

bool VQMerchandiseTable::Rebuild(const Json::Value& json) {
    // Read into a local first, so that a failed read leaves the index untouched.
    table_rows::Rows<MERCHANDISE_TABLE_ENTRY> rows;
    if (!FromJson(json, rows)) return false;
    table_rows::AddToIndex(m_byId, rows, &MERCHANDISE_TABLE_ENTRY::id);
    return true;
}
