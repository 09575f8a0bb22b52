// Finds the prepared deals by shuffling from consecutive seeds.

#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "Classes/BrushCore/Rules/VQPokerDataPro.h"
#include "Classes/BrushCore/Rules/VQSolver.h"
#include "tools/deals/Commands.h"

namespace deals {
namespace {

// The fixed start is what makes each run find the same deals; another seed would change the
// shuffled rows.
constexpr std::uint32_t kFirstSeed = 1;
constexpr std::uint32_t kShufflesPerReport = 50000;
constexpr std::size_t kGroups = VQPokerDataPro::kGroupCount;

// Rows that stay in the first group whatever the seed, as fixed points for tests.
const VQPokerDataPro::Codes kDraw1Cleared = {25, 48, 16, 13, 20, 27, 35, 1,  14, 49, 40, 51, 11, 23, 26, 3,  30, 31,
                                             10, 17, 42, 38, 36, 22, 19, 5,  39, 44, 18, 45, 8,  21, 43, 33, 34, 29,
                                             4,  7,  24, 46, 47, 9,  0,  41, 37, 6,  12, 28, 2,  50, 32, 15};
const VQPokerDataPro::Codes kDraw1OneCard = {3,  39, 36, 35, 34, 2,  7,  50, 51, 44, 37, 9,  29, 1,  19, 40, 5,  48,
                                             15, 21, 24, 18, 31, 10, 8,  0,  14, 22, 11, 32, 49, 25, 12, 6,  13, 38,
                                             47, 4,  30, 28, 23, 42, 20, 45, 41, 26, 46, 17, 16, 33, 27, 43};
const VQPokerDataPro::Codes kDraw3Cleared = {40, 44, 14, 49, 3,  4,  47, 20, 30, 38, 18, 39, 16, 23, 24, 36, 27, 45,
                                             48, 26, 51, 29, 25, 9,  2,  6,  46, 11, 7,  22, 32, 43, 37, 41, 1,  13,
                                             15, 21, 17, 0,  8,  12, 31, 35, 33, 5,  42, 28, 34, 19, 50, 10};

// Fills one table per findTable call. The seed, the taken rows and the text carry over from one
// call to the next, so the order of the calls affects which deals are found; m_rows and m_missing
// start afresh.
class Search {
public:
    // Appends the table of one draw mode to the text.
    void findTable(bool draw3, const std::vector<VQPokerDataPro::Codes>& fixedRows) {
        m_rows.clear();
        for (int target = 1; target <= kCardCount; ++target) {
            if (VQPokerDataPro::HasOwnDeals(target)) m_rows[target] = {};
        }
        // Counts the places still empty over all targets. consider lowers it by one for each row
        // it keeps, and the search ends only at zero.
        m_missing = m_rows.size() * kGroups;
        // The fixed rows go in before any shuffle, so one whose target is still empty takes group
        // 0. They pass the same tests as shuffled deals.
        for (const auto& codes : fixedRows) consider(DealFromCodes(codes), draw3);
        for (std::uint32_t shuffles = 1; m_missing > 0; ++shuffles) {
            consider(nextDeal(), draw3);
            // Progress is reported after every 50000 shuffles and once more when the last place is
            // filled.
            if (shuffles % kShufflesPerReport != 0 && m_missing > 0) continue;
            std::cerr << "draw " << (draw3 ? 3 : 1) << ": " << shuffles << " shuffles, " << m_missing
                      << " deals to find\n";
        }
        // The text runs group by group and, within a group, by rising target, which is the order
        // of the map's keys.
        for (std::size_t group = 0; group < kGroups; ++group) {
            for (const auto& [target, rows] : m_rows) m_text += '"' + rows[group] + "\",\n";
        }
    }

    const std::string& text() const { return m_text; }

private:
    VQDeal nextDeal() {
        m_desk.ClearDesk();
        m_desk.ShufflePokers(m_seed++);
        return m_desk.pokerLists[VQ_POKER_LIST_CLOSE];
    }

    // The number of cards the solver brings home is the deal's target. A deal is dropped if that
    // target has no deals of its own, is full, or already holds the same row.
    void consider(const VQDeal& deal, bool draw3) {
        m_desk.LayDeal(deal, draw3);
        const auto slot = m_rows.find(SolveDesk(m_desk, GetLimitedRecycles(draw3)));
        if (slot == m_rows.end() || slot->second.size() == kGroups) return;
        std::string row;
        for (const VQPokerCard& card : deal) row += VQPokerDataPro::ToLetter(card.GetIndex());
        // Only rows that had a free place reach this set, so a deal dropped above in one draw mode
        // can still be used in the other.
        if (!m_taken.insert(row).second) return;
        slot->second.push_back(row);
        --m_missing;
    }

    VQDeskLogic m_desk;
    std::uint32_t m_seed = kFirstSeed;
    std::map<int, std::vector<std::string>> m_rows;  // by target, then by group
    std::size_t m_missing = 0;
    std::set<std::string> m_taken;
    std::string m_text = "// Written by `deals search`. One deal a line; the letters a-z, A-Z are the cards 0 to 51.\n";
};

}  // namespace

int search(const std::string& path) {
    Search search;
    search.findTable(false, {kDraw1Cleared, kDraw1OneCard});
    search.findTable(true, {kDraw3Cleared});
    // The file is opened only after both tables are complete, so a search that is broken off
    // leaves an existing file as it was. The flush makes a failed write show in the test.
    if (std::ofstream(path) << search.text() << std::flush) return 0;
    std::cerr << "deals: cannot write " << path << '\n';
    return 1;
}

}  // namespace deals
