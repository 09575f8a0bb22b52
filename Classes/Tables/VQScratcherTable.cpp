#include "Classes/Tables/VQScratcherTable.h"

#include "Classes/BrushCore/Storage/JsonFields.h"

void SCRATCHER_ENTRY::Fields(JsonFields& field) {
    field("ID", id);
    field("GroupID", group);
    field("Multiplier", multiplier);
    field("Scale", scale);
}
