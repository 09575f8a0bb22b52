// The themes in which Vegas rounds are played ("theme_vegas.json"); rows that are not valid are dropped.
#pragma once

#include "Classes/Tables/VQThemeTable.h"

struct THEME_DATA_ENTRY_VEGAS : THEME_DATA_ENTRY {
    void Fields(JsonFields& field) override;

    VQVegasThemeType mode = VQ_VEGAS_THEME_VEGAS;
};

extern template class VQThemeTable<THEME_DATA_ENTRY_VEGAS>;

class VQThemeVegasTable : public VQThemeTable<THEME_DATA_ENTRY_VEGAS> {
public:
    // The theme ids of one tab of the lobby, by "Order".
    std::vector<int> GetVegasListInOrder(VQVegasThemeType mode) const;

private:
    bool Rebuild(const Json::Value& rows) override;
};
