// The odds of the lottery wheel ("wheel.json").
#pragma once

#include "Classes/Tables/VQOddsTable.h"

struct WHEEL_TABLE_ENTRY : ODDS_ENTRY {
    void Fields(JsonFields& field) override;
};

extern template class VQOddsTable<WHEEL_TABLE_ENTRY>;

class VQWheelTable : public VQOddsTable<WHEEL_TABLE_ENTRY> {
public:
    // Every group has one row for each segment.
    static constexpr int kSegmentCount = 10;

private:
    bool IsPlayableGroupSize(int size) const override { return size == kSegmentCount; }
};
