// Chooses a player's quests: a set is one quest from each group of the game's quest table.
#pragma once

#include <map>
#include <random>
#include <set>
#include <vector>

namespace host {

class QuestDealer {
public:
    using QuestSet = std::vector<int>;

    explicit QuestDealer(unsigned seed);

    // The current set and the next one. Each avoids the quests of the one before it, where its groups have others.
    std::vector<QuestSet> deal(const std::set<int>& held);

private:
    QuestSet dealSet(const std::set<int>& avoided);

    std::map<int, std::vector<int>> m_idsByGroup;
    std::minstd_rand m_random;
};

}  // namespace host
