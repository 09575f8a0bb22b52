/*
 * Turns rows by target into one array of 53 weights for each card group, and back again for
 * writing. Rebuild fills a local map and moves it in only after the last row has been read, so a
 * refused file leaves the earlier weights in place. Lookups return a copy of the array.
 */
#include "Classes/Tables/VQCardFactoryTable.h"

#include "Classes/BrushCore/Storage/JsonFields.h"
#include "libKelSDK/core/KelLog.h"

VQCardFactoryTable::Weights VQCardFactoryTable::GetCardScaleByGroup(const std::string& group) const {
    auto found = m_groups.find(group);
    if (found == m_groups.end()) {
        KelLog("No card ground %s found! use default scale", group.c_str());
        found = m_groups.find(kDefaultGroup);
    }
    // The default group can be missing only before the first successful Rebuild, since each one
    // enters it.
    return found == m_groups.end() ? Weights{} : found->second;
}

Json::Value VQCardFactoryTable::toJSON() const {
    Json::Value rows(Json::arrayValue);
    for (const auto& [group, weights] : m_groups) {
        for (int target = 0; target < kTargetCount; ++target) rows[target][group] = weights[target];
    }
    return rows;
}

// A row's position is its target; "Card_num" is only there for whoever edits the file.
bool VQCardFactoryTable::Rebuild(const Json::Value& rows) {
    if (rows.size() < kTargetCount) {
        KelLog("card table size error!");
        return false;
    }
    if (!rows[0].isObject()) return false;
    // Entered first with zeros, so that it exists even when the file has no such column.
    std::map<std::string, Weights> groups{{kDefaultGroup, {}}};
    // Only the first row names the groups; a column that first appears in a later row is ignored.
    for (const std::string& name : rows[0].getMemberNames()) groups[name] = {};
    groups.erase("Card_num");

    for (int target = 0; target < kTargetCount; ++target) {
        if (!rows[target].isObject()) return false;
        for (auto& [group, weights] : groups) {
            const Json::Value& weight = rows[target][group];
            // An absent weight stays 0, but one that cannot be read refuses the whole table.
            if (!weight.isNull() && !FromJson(weight, weights[target])) return false;
        }
    }
    m_groups = std::move(groups);
    return true;
}
