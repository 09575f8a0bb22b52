/*
 * Groups the ids of the built-in quest table once, then deals from the groups by shuffling them.
 * The order left by one deal is the start of the next, so calls change shared state and must not
 * overlap.
 */
#include "host/server/QuestDealer.h"

#include <algorithm>

#include "Classes/BrushCore/Storage/JsonFields.h"

namespace host {
namespace {

constexpr char kQuestTable[] =
#include "QuestTable.inc"
    ;

}  // namespace

QuestDealer::QuestDealer(unsigned seed) : m_random(seed) {
    const Json::Value table = ParseJson(kQuestTable);
    for (const Json::Value& row : JsonMember(table, "objects")) {
        m_idsByGroup[JsonGet<int>(row, "Group")].push_back(JsonGet<int>(row, "TaskID"));
    }
}

std::vector<QuestDealer::QuestSet> QuestDealer::deal(const std::set<int>& held) {
    const QuestSet current = dealSet(held);
    // The second set avoids only the first, so a held quest may return in it.
    return {current, dealSet({current.begin(), current.end()})};
}

QuestDealer::QuestSet QuestDealer::dealSet(const std::set<int>& avoided) {
    QuestSet quests;
    for (auto& [group, ids] : m_idsByGroup) {
        std::shuffle(ids.begin(), ids.end(), m_random);
        const auto fresh = std::find_if(ids.begin(), ids.end(), [&](int id) { return avoided.count(id) == 0; });
        // A group exists only once it has an id, so front() is valid. With ids 1 and 2, avoiding 1
        // gives 2; avoiding both gives whichever was shuffled to the front.
        quests.push_back(fresh != ids.end() ? *fresh : ids.front());
    }
    return quests;
}

}  // namespace host
