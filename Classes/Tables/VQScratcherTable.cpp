/*
 * Ties the column names of the scratch card's file to the shared odds fields.
 */
#include "Classes/Tables/VQScratcherTable.h"

#include "Classes/Tables/VQTableRows.h"

void SCRATCHER_ENTRY::Fields(JsonFields& field) {
    field("ID", id);
    field("GroupID", group);
    table_rows::Amount(field, "Multiplier", multiplier);
    field("Scale", scale);
}
