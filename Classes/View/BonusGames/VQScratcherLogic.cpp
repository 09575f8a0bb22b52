/*
 * Builds a card backwards from its target. Every triple of the flavour's numbers is tried with
 * every count of copies, and one of those with the highest sum within the target is picked at
 * random. Its winning cells are laid down first, losing ones fill the rest, and a shuffle mixes
 * them.
 */
#include "Classes/View/BonusGames/VQScratcherLogic.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <numeric>

#include "Classes/BrushCore/Rules/VQRandom.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "engine/base/Clock.h"
#include "libKelSDK/core/KelLog.h"

namespace {

// Three numbers with at most 3 copies take up to 9 of the 12 cells, so at least 3 cells lose.
constexpr int kMostCopies = 3;
constexpr int kHighestSum = 100;

using Triple = std::array<int, VQScratcherLogic::kLuckyCount>;

// Three lucky numbers, and how many cells show each.
struct Candidate {
    Triple numbers;
    Triple counts;

    int Sum() const { return std::inner_product(numbers.begin(), numbers.end(), counts.begin(), 0); }
    // A single match would be dull, so it is allowed only where nothing else adds up.
    bool IsPlayable() const { return Sum() <= 1 || counts[0] + counts[1] + counts[2] > 1; }
};

std::vector<int> NumbersOfFlavour() {
    // The lists have to stay ascending and free of repeats: triples are taken in list order, and
    // set_difference needs sorted input.
    if (isGameVersionFairOrigin()) return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    if (isGameVersionFairClassic()) return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 18, 20, 30, 50, 100};
    return {};
}

// Keeps in `best` the candidates with the highest sum that does not pass `limit`.
void Consider(const Triple& numbers, int limit, std::vector<Candidate>& best) {
    constexpr int kChoices = kMostCopies + 1;
    for (int n = 0; n < kChoices * kChoices * kChoices; ++n) {
        // Reads n as three base-4 digits, one count each: 27 gives {1, 2, 3}. {0, 0, 0} is among
        // them, so only an empty number set leaves no candidate.
        const Candidate candidate{numbers, {n / kChoices / kChoices, n / kChoices % kChoices, n % kChoices}};
        const int sum = candidate.Sum();
        if (sum > limit || !candidate.IsPlayable()) continue;
        if (!best.empty() && sum > best.front().Sum()) best.clear();
        if (best.empty() || sum == best.front().Sum()) best.push_back(candidate);
    }
}

std::vector<Candidate> FindCandidates(const std::vector<int>& set, int target) {
    std::vector<Candidate> best;
    // With the numbers 1 to 10 the highest sum is 3 * (8 + 9 + 10) = 81, so a target of 90 ends
    // there.
    const int limit = std::clamp(target, 0, kHighestSum);
    for (size_t i = 0; i < set.size(); ++i) {
        for (size_t j = i + 1; j < set.size(); ++j) {
            for (size_t k = j + 1; k < set.size(); ++k) Consider({set[i], set[j], set[k]}, limit, best);
        }
    }
    return best;
}

template <class T>
const T& PickOne(const std::vector<T>& items) {
    return items[random(0, static_cast<int>(items.size()) - 1)];
}

}  // namespace

std::vector<int> VQScratcherLogic::s_possibleLuckNums;

VQScratcherLogic::VQScratcherLogic() {
    s_possibleLuckNums = NumbersOfFlavour();
    srand48(engine::Clock::wallSeconds());
}

void VQScratcherLogic::Generate(int target) {
    Reset();
    GenerateSolution(target);
}

void VQScratcherLogic::Reset() {
    m_luckyNumbers.clear();
    m_cells.clear();
}

void VQScratcherLogic::GenerateSolution(int target) {
    const std::vector<Candidate> candidates = FindCandidates(s_possibleLuckNums, target);
    if (candidates.empty()) return;
    const Candidate& card = PickOne(candidates);
    if (card.Sum() != target) {
        KelLog(KEL_LOG_WARNING, "No scratch card adds up to %d; showing one for %d", target, card.Sum());
    }

    m_luckyNumbers.assign(card.numbers.begin(), card.numbers.end());
    for (int i = 0; i < kLuckyCount; ++i) m_cells.insert(m_cells.end(), card.counts[i], card.numbers[i]);
    FillWithLosingCells();
    // Without this the winning cells would all stand first.
    for (int i = 1; i < kCellCount; ++i) std::swap(m_cells[i], m_cells[random(0, i)]);
}

void VQScratcherLogic::FillWithLosingCells() {
    std::vector<int> others;
    // Leaves out even a lucky number that has no copies, since a filler showing it would raise the
    // sum.
    std::set_difference(s_possibleLuckNums.begin(), s_possibleLuckNums.end(), m_luckyNumbers.begin(),
                        m_luckyNumbers.end(), std::back_inserter(others));
    while (m_cells.size() < kCellCount) m_cells.push_back(PickOne(others));
}
