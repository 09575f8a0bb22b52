#include "Classes/Tables/VQWheelTable.h"

#include "Classes/BrushCore/Storage/JsonFields.h"

void WHEEL_TABLE_ENTRY::Fields(JsonFields& field) {
    field("Id", id);
    field("Group", group);
    field("Multiplying_factor", multiplier);
    field("Scale", scale);
}
