/*
 * Reads one row of the wheel's odds and checks that its multiplier is not negative.
 */
#include "Classes/Tables/VQWheelTable.h"

#include "Classes/Tables/VQTableRows.h"

void WHEEL_TABLE_ENTRY::Fields(JsonFields& field) {
    field("Id", id);
    field("Group", group);
    table_rows::Amount(field, "Multiplying_factor", multiplier);
    field("Scale", scale);
}
