// The bonus games' odds groups for each band of the classic pass rate ("winrate_group.json").
#pragma once

#include <vector>

#include "Classes/Tables/VQSerializableTable.h"

struct WINRATE_TABLE_ENTRY : JsonRecord {
    void Fields(JsonFields& field) override;

    int id = 0;
    int minWinRate = 0;  // percent, outside the band
    int maxWinRate = 0;  // percent, inside it
    int wheelGroup = 0;
    int scratcherGroup = 0;
};

class VQWinRateTable : public VQSerializableTable {
public:
    // A rate beyond the table's range counts as the nearest one in it. Null when no band holds the rate.
    std::shared_ptr<const WINRATE_TABLE_ENTRY> GetEntryByRate(int rate) const;

    Json::Value toJSON() const override;

private:
    bool Rebuild(const Json::Value& rows) override;

    std::vector<std::shared_ptr<const WINRATE_TABLE_ENTRY>> m_rows;
    int m_lowestRate = 0;
    int m_highestRate = 0;
};
