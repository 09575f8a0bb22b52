/*
 * Checks the random choices behind a new round: the target number of cards, a deal that reaches
 * it, and the scratcher and wheel multipliers. The factory reads its inputs from the game's
 * profile (chips and counted rounds) and from runtime tables, so tests change those first and then
 * ask the factory. Random results are sampled many times and judged by the set of outcomes or by a
 * count with a tolerance. The last test drives the same generation through VQLevelCalc.
 */
#include <set>

#include <gmock/gmock.h>

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Rules/VQLevelCalc.h"
#include "Classes/BrushCore/Rules/VQLevelFactory.h"
#include "Classes/BrushCore/Rules/VQSolver.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Tables/VQBetListVegasTable.h"
#include "Classes/Tables/VQScratcherTable.h"
#include "Classes/Tables/VQWheelTable.h"
#include "tests/support/Game.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Rounds.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

int solve(const VQDeal& deal, bool draw3, int recycles) {
    EXPECT_TRUE(IsWholeDeck(deal));
    VQDeskLogic desk;
    desk.LayDeal(deal, draw3);
    return SolveDesk(desk, recycles);
}

// Collects the distinct results of 2000 draws. The set is sorted, so its first element is the
// lowest outcome.
template <class Draw>
std::set<int> outcomesOf(Draw draw) {
    std::set<int> outcomes;
    for (int i = 0; i < 2000; ++i) outcomes.insert(draw());
    return outcomes;
}

// Holds a fresh game for each test, with helpers that put its profile and tables into a known
// state.
class Generator : public testing::Test {
protected:
    void countRounds(int count, bool bet, VQNewRoundType type = VQ_NEW_ROUND_NORMAL) {
        for (int i = 0; i < count; ++i) game.profile().IncreaseRoundCount(bet, type);
    }

    // Group 1 gets a row for each weight, with the multipliers 1, 2, 3 and so on.
    void setScratcherWeights(const std::vector<int>& weights) {
        std::vector<SCRATCHER_ENTRY> rows(weights.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].id = rows[i].multiplier = static_cast<int>(i) + 1;
            rows[i].group = 1;
            rows[i].scale = weights[i];
        }
        // ASSERT_TRUE returns from the function it stands in, so the helper has to return void,
        // and a failure here does not by itself stop the calling test.
        ASSERT_TRUE(game.runtime().GetScratcherTable()->Parse(ToJson(rows)));
    }

    std::set<int> scratched() {
        return outcomesOf([&] { return factory.RandomScratcherWithAdjust(1)->multiplier; });
    }

    test::Game game;
    const test::LogCapture log;
    // Refers to an object owned by the game's runtime, so game has to be declared before it.
    VQLevelFactory& factory = *game.runtime().GetLevelFactory();
    VQDeal deal;
};

TEST_F(Generator, EveryTargetGetsADealThatReachesIt) {
    for (const bool draw3 : {false, true}) {
        for (int target = 1; target <= kCardCount; ++target) {
            EXPECT_EQ(factory.GenInitPoker(draw3, target, deal, false), target);
            // The return value repeats the requested target even for 50 and 51, although those
            // deals can be solved completely.
            EXPECT_EQ(solve(deal, draw3, GetLimitedRecycles(draw3)), target >= 50 ? 52 : target);
        }
    }
    EXPECT_THAT(log.lines(), Contains("*** have not found ,use table data"));
    // Targets outside the range are clamped: 60 becomes 52 and -3 becomes 0.
    EXPECT_EQ(factory.GenInitPoker(false, 60, deal, true), 52);
    EXPECT_EQ(factory.GenInitPoker(false, -3, deal, true), 0);
    EXPECT_TRUE(IsWholeDeck(deal));
}

TEST_F(Generator, ADealMetInASearchServesOneLaterRequest) {
    factory.GenInitPoker(false, 50, deal, false);
    const auto afterSearch = log.lines();
    factory.GenInitPoker(false, 6, deal, false);
    // No new log line means that no search ran: the deal for 6 was kept from the search for 50.
    // Asking again does log, because the kept deal is handed out once.
    EXPECT_EQ(log.lines(), afterSearch);
    const VQDeal cached = deal;
    factory.GenInitPoker(false, 6, deal, false);
    EXPECT_NE(log.lines(), afterSearch);
    EXPECT_NE(deal, cached);
}

TEST_F(Generator, ThePassRateDecidesBetweenWinningAndLosingTargets) {
    for (int i = 0; i < 20; ++i) {
        // A rate above 1 has to give a winning deal each time, and a rate of 0 a losing target
        // between 22 and 51.
        EXPECT_EQ(factory.GenerateBasicNewRoundWithPassRate(true, 1.1f, deal), 52);
        EXPECT_EQ(solve(deal, true, kMoreRecycles), 52);
        EXPECT_THAT(factory.GenerateBasicNewRoundWithPassRate(true, 0, deal),
                    testing::AllOf(testing::Ge(22), testing::Le(51)));
    }
}

TEST_F(Generator, ThePassRateFallsWithNewRoundsWithoutAStake) {
    EXPECT_EQ(factory.GetClassicPassRate(), 100);
    countRounds(3, false);
    countRounds(2, true);
    countRounds(2, false, VQ_NEW_ROUND_REPLAY);
    countRounds(2, false, VQ_NEW_ROUND_WINNING_DEAL);
    // Only the three normal rounds without a stake count. A fall of 3 gives 100 - 3*3 = 91, and
    // 2.5 gives 92.5, reported as 92. The rate stops at 40, and the huge fall shows that the limit
    // holds even for a product no integer can store.
    for (const auto& [fall, rate] : {std::pair{3.f, 91}, {2.5f, 92}, {25.f, 40}, {1e38f, 40}}) {
        game.runtime().GetDynConfig()->SetSolvableFallRate(fall);
        EXPECT_EQ(factory.GetClassicPassRate(), rate);
    }
}

TEST_F(Generator, BeginnerProtectionEndsInTwoStages) {
    // The third weight is 0, so multiplier 3 must not turn up in any stage.
    setScratcherWeights({1, 1, 0, 1});
    const auto lowestTarget = [&] {
        return *outcomesOf([&] { return factory.RandomSolveCardWithAdjust("Scale"); }).begin();
    };
    // Sets the balance to 9999, one chip below the limit at which full protection ends. Until then
    // targets start at 19 and only the multiplier 4 is drawn.
    game.profile().IncreaseChips(9999 - game.profile().GetChips());
    countRounds(15, true);
    EXPECT_EQ(lowestTarget(), 19);
    EXPECT_THAT(scratched(), ElementsAre(4));

    game.profile().IncreaseChips(1);
    EXPECT_EQ(factory.GetCurrentAdjustState(), VQ_ADJUST_PARTIAL);
    // Falling back to 500 chips does not bring full protection back: the lowest target stays at 7.
    game.profile().DecreaseChips(9500);
    EXPECT_EQ(lowestTarget(), 7);
    countRounds(10, true);
    EXPECT_THAT(scratched(), ElementsAre(2, 4));

    // The partial stage still holds after 25 counted rounds, and the 26th ends it.
    countRounds(1, true);
    EXPECT_LT(lowestTarget(), 7);
    EXPECT_THAT(scratched(), ElementsAre(1, 2, 4));
}

TEST_F(Generator, TargetsFollowTheWeightsOrElseChance) {
    test::dealOnly(10);
    EXPECT_THAT(outcomesOf([&] { return factory.RandomSolveCard("no such group", 0, 52); }), ElementsAre(10));
    // Only 10 has a weight, and it lies outside 19 to 52, so the choice falls back to an even
    // chance over all 53 values from 0 to 52, including those below 19.
    EXPECT_EQ(outcomesOf([&] { return factory.RandomSolveCard("Scale", 19, 52); }).size(), 53u);
    EXPECT_EQ(VQLevelFactory().RandomSolveCard("Scale", 0, 52), 0);
}

TEST_F(Generator, MultipliersFollowTheirWeightsAndAlwaysGiveARow) {
    setScratcherWeights({1, 3});
    int second = 0;
    for (int i = 0; i < 4000; ++i) second += factory.RandomScratcher(1, 0)->multiplier == 2;
    // Weights 1 and 3 give the second row three quarters of 4000 draws. The standard deviation is
    // about 27, so 120 leaves ample room.
    EXPECT_NEAR(second, 3000, 120);
    EXPECT_EQ(factory.RandomScratcher(1, 5)->multiplier, 2);

    setScratcherWeights({5, 0, 0});
    // The second argument is an exclusive lower bound: multiplier 1 is ruled out, the other rows
    // have no weight, and the largest multiplier is taken.
    EXPECT_EQ(factory.RandomScratcher(1, 1)->multiplier, 3);
    EXPECT_EQ(factory.GetScratcherMaxMult(77), 3);
    EXPECT_THAT(game.runtime().GetWheelTable()->GetGroupFactors(1), Contains(factory.RandomWheel(77, 0)));
    EXPECT_THAT(log.lines(), Contains("Can't find wheel group 77, so use group 1"));
}

TEST_F(Generator, AProfitRoundRaisesTheTargetAndPlansTheNextOne) {
    const auto bet = game.runtime().GetBetListVegasTable()->GetEntry(1);
    // The factor at which ten cards home pay back exactly the stake. A factor of 0 leaves the
    // target at 10, while this one lifts it to around 19.
    const float evenFactor =
        static_cast<float>(bet->getBetCount()) / static_cast<float>(10 * bet->getRewardChipsPerCard());
    test::dealOnly(10);
    EXPECT_EQ(factory.RandomSolveCardWithProfit(bet, 0), 10);
    EXPECT_NEAR(factory.RandomSolveCardWithProfit(bet, evenFactor), 19, 5);

    int profitRounds = 0;
    for (int round = 0; round < 20; ++round) {
        countRounds(1, true);
        // A power above 1 marks a profit round, expected in about one round in five.
        profitRounds += factory.GenProfitPower(bet) > 1;
    }
    EXPECT_NEAR(profitRounds, 4, 2);
}

TEST_F(Generator, TheCalculatorSolvesSampleRounds) {
    test::dealOnly(12);
    VQLevelCalc calc;
    calc.NewShuffledRound(true);
    EXPECT_EQ(calc.GetLastSolvableCards(), 12);
    calc.NewLevelRound(game.runtime().GetBetListVegasTable()->GetEntry(1), false);
    EXPECT_THAT(calc.GetLastRoundText(), testing::MatchesRegex("12\t[0-9]+\t[0-9]+"));
    calc.NewClassicRound(false);
    // At least, not equal: a target of 50 or 51 can end with all 52 cards home.
    EXPECT_GE(calc.GetDesk().GetCompleteCardCount(), calc.GetLastSolvableCards());
}

}  // namespace
