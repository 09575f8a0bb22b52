// The themes in which classic rounds are played ("theme_classic.json").
#pragma once

#include "Classes/Tables/VQThemeTable.h"

struct THEME_DATA_ENTRY_CLASSIC : THEME_DATA_ENTRY {
    void Fields(JsonFields& field) override;

    int enterBet = -1;  // the id of the theme's fixed stake; negative when the player chooses
};

extern template class VQThemeTable<THEME_DATA_ENTRY_CLASSIC>;

class VQThemeClassicTable : public VQThemeTable<THEME_DATA_ENTRY_CLASSIC> {
private:
    bool Rebuild(const Json::Value& rows) override;
};
