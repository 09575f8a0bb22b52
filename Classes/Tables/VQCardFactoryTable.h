// For each card group, how likely a deal is to let 0, 1, ... 52 cards come home ("card.json").
#pragma once

#include <array>
#include <map>

#include "Classes/Tables/VQSerializableTable.h"

class VQCardFactoryTable : public VQSerializableTable {
public:
    static constexpr int kTargetCount = 53;
    static constexpr const char* kDefaultGroup = "Scale";
    using Weights = std::array<int, kTargetCount>;

    // An unknown group has the default group's weights; all are 0 while the table is empty.
    Weights GetCardScaleByGroup(const std::string& group) const;

    Json::Value toJSON() const override;

private:
    bool Rebuild(const Json::Value& rows) override;

    std::map<std::string, Weights> m_groups;
};
