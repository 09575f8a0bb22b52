// What the odds of the two bonus games share: numbered groups of weighted multipliers.
#pragma once

#include <vector>

#include "Classes/Tables/VQSerializableTable.h"

struct ODDS_ENTRY : JsonRecord {
    int id = 0;
    int group = 0;
    int multiplier = 0;
    int scale = 0;  // the weight in a draw
};

template <typename Entry>
class VQOddsTable : public VQSerializableTable {
public:
    using Rows = std::vector<std::shared_ptr<const Entry>>;

    // The group that stands in for an unknown one. A table without it is refused.
    static constexpr int kFallbackGroup = 1;

    // In file order; empty when there is no such group. The pointers stay the same until the table is replaced.
    Rows GetGroupFactors(int group) const;

    Json::Value toJSON() const override;

protected:
    bool Rebuild(const Json::Value& rows) override;
    virtual bool IsPlayableGroupSize(int /*size*/) const { return true; }

private:
    Rows m_rows;
};
