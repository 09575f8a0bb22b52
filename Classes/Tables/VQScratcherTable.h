// The odds of the scratch card ("scratcher.json").
#pragma once

#include "Classes/Tables/VQOddsTable.h"

struct SCRATCHER_ENTRY : ODDS_ENTRY {
    void Fields(JsonFields& field) override;
};

extern template class VQOddsTable<SCRATCHER_ENTRY>;

class VQScratcherTable : public VQOddsTable<SCRATCHER_ENTRY> {};
