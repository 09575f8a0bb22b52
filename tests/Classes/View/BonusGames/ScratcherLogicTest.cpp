/*
 * Generates scratch cards for given targets and checks that the cells matching a lucky number add
 * up to the target, or to the nearest sum below it. Both helpers call Generate() on the logic they
 * are given, so one object serves many cards in turn.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "Classes/View/BonusGames/VQScratcherLogic.h"
#include "tests/support/LogCapture.h"

using namespace testing;

namespace {

std::vector<int> matchesOf(VQScratcherLogic& logic, int target) {
    logic.Generate(target);
    // The set drops duplicates, so a size of three proves the lucky numbers distinct. The matches
    // keep their repeats, as each one counts towards the sum.
    const std::set lucky(logic.GetLuckyNumbers().begin(), logic.GetLuckyNumbers().end());
    EXPECT_THAT(lucky, SizeIs(3)) << target;
    EXPECT_THAT(logic.GetCells(), SizeIs(12)) << target;
    std::vector<int> matches;
    for (int number : logic.GetCells()) {
        if (lucky.count(number)) matches.push_back(number);
    }
    return matches;
}

int sumOfMatches(VQScratcherLogic& logic, int target) {
    int sum = 0;
    for (int number : matchesOf(logic, target)) sum += number;
    return sum;
}

TEST(ScratcherLogic, TheMatchesAddUpToTheTarget) {
    VQScratcherLogic logic;
    for (int target = 1; target <= 60; ++target) EXPECT_EQ(sumOfMatches(logic, target), target);
    EXPECT_THAT(matchesOf(logic, 1), ElementsAre(1));
    EXPECT_THAT(matchesOf(logic, 2), ElementsAre(1, 1));
    // The highest card: 3 * (8 + 9 + 10) = 81.
    EXPECT_THAT(matchesOf(logic, 81), UnorderedElementsAre(8, 8, 8, 9, 9, 9, 10, 10, 10));
}

TEST(ScratcherLogic, AnUnreachableTargetGetsTheNearestCardBelowAndALogLine) {
    VQScratcherLogic logic;
    // 80 falls to 78, anything above 81 to 81, and a negative target to a card without matches.
    // Each case logs exactly one line, which names the target.
    for (const auto& [target, sum] : {std::pair{80, 78}, {82, 81}, {5000, 81}, {-3, 0}}) {
        const test::LogCapture log;
        EXPECT_EQ(sumOfMatches(logic, target), sum);
        EXPECT_THAT(log.lines(), ElementsAre(HasSubstr(std::to_string(target))));
    }
}

// 80 is reached exactly here but becomes 78 in the test above, so the two suites need different
// game flavours.
TEST(ScratcherLogicInClassic, HasHigherNumbersButNoSumAboveAHundred) {
    VQScratcherLogic logic;
    EXPECT_EQ(sumOfMatches(logic, 80), 80);
    EXPECT_EQ(sumOfMatches(logic, 100), 100);
    EXPECT_EQ(sumOfMatches(logic, 150), 100);
}

}  // namespace
