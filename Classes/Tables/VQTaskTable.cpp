/*
 * Keeps the kinds of quest in two forms that share their rows: a list in file order, for groups
 * and writing, and an index by id. Rebuild fills the list first and derives the index from it.
 */
#include "Classes/Tables/VQTaskTable.h"

#include "Classes/Tables/VQTableRows.h"

void TASK_ENTRY::Fields(JsonFields& field) {
    field("TaskID", taskId);
    field("Name_en", nameEn);
    field("Group", group);
    field("Type", type);
    field("Mode", mode);
    field("Param1", param1);
    field("Param2", param2);
    field("Param3", param3);
    field("EXP_ratio", expRatio);
    field("Coin_ratio", coinRatio);
    field("Crystal_ratio", crystalRatio);
}

std::shared_ptr<const TASK_ENTRY> VQTaskTable::GetTaskByID(int id) const {
    return table_rows::Find(m_byId, id);
}

std::vector<std::shared_ptr<const TASK_ENTRY>> VQTaskTable::GetGroupTask(int group) const {
    return table_rows::Select(m_rows, [group](const TASK_ENTRY& row) { return row.group == group; });
}

Json::Value VQTaskTable::toJSON() const {
    return ToJson(m_rows);
}

bool VQTaskTable::Rebuild(const Json::Value& rows) {
    if (!FromJson(rows, m_rows)) return false;
    // A repeated id leaves both rows in the list, while the index finds the later one.
    table_rows::Reindex(m_byId, m_rows, &TASK_ENTRY::taskId);
    return true;
}
