/*
 * Checks the order in which hints prefer moves, the shorter solver used for auto-complete, the
 * recycle limit of SolveDesk, and the level manager's search for winning and losing deals. Hints
 * are read from the desk without playing them, while SolveDesk plays the desk it is given.
 */
#include <gtest/gtest.h>

#include "Classes/BrushCore/Rules/VQLevelManager.h"
#include "Classes/BrushCore/Rules/VQSolver.h"
#include "tests/support/Cards.h"

// Whole games are checked step for step in tests/tools/DealsTest.cpp.

namespace {

using test::deskOf;
using test::textOf;

TEST(Hint, OrderOfPreference) {
    // Hints read start>end:count. In the freeing case 2S leaves 3D for 3H because 3D can then
    // follow AD 2D home. In the unsplit run 5H would fit on 6S but only expose 6C, so the waste is
    // recycled instead.
    const struct {
        const char* why;
        test::Piles piles;
        const char* hint;
    } cases[] = {
        {"the waste goes home first", {{1, "AS"}, {6, "AH"}}, "1>2:1"},
        {"home before the waste onto a column", {{1, "5H"}, {2, "AS"}, {6, "6S"}, {7, "AH"}}, "7>3:1"},
        {"the waste before moves between columns", {{1, "KH"}, {6, "-2C 5H"}, {7, "6S"}}, "1>8:1"},
        {"freeing beats uncovering", {{2, "AD 2D"}, {6, "-9C 5H"}, {7, "6S"}, {8, "3D 2S"}, {9, "3H"}}, "8>9:1"},
        {"uncovering beats emptying", {{6, "5H"}, {7, "6S"}, {8, "-2C 9D"}, {9, "10S"}}, "8>9:1"},
        {"emptying beats drawing", {{0, "-2C"}, {6, "5H"}, {7, "6S"}}, "6>7:1"},
        {"a king leaves its face-down cards", {{6, "4C"}, {11, "-2C KH QS"}}, "11>7:2"},
        {"a lone king stays", {{0, "-2C"}, {6, "KH QS"}}, "0>1:1"},
        {"a run is not split for nothing", {{1, "9C 2C"}, {6, "6C 5H"}, {7, "6S"}}, "1>0:2"},
        {"blocked", {{2, "AH 2H"}, {6, "3S"}}, "0>0:0"},
    };
    for (const auto& c : cases) EXPECT_EQ(textOf(deskOf(c.piles).GetHintStep()), c.hint) << c.why;
}

TEST(Hint, TheShortSolverDrawsOneCardAndNeverRecycles) {
    const VQDeskLogic desk = deskOf({{0, "-2C -3C -4C -5C"}}, true);
    EXPECT_EQ(textOf(desk.GetHintStep()), "0>1:3");
    EXPECT_EQ(textOf(desk.GetAutoCompleteHintStep()), "0>1:1");
    EXPECT_EQ(textOf(deskOf({{6, "AS"}}).GetAutoCompleteHintStep()), "6>2:1");
    // 5H would fit on 6S and the waste could be recycled, but the short solver offers neither and
    // returns an invalid step.
    EXPECT_FALSE(deskOf({{1, "9C"}, {6, "5H"}, {7, "6S"}}).GetAutoCompleteHintStep().IsValid());
}

TEST(Solver, StopsAtTheFirstRecycleBeyondItsAllowance) {
    for (const int recycles : {0, 2, 15}) {
        VQDeskLogic desk = deskOf({{0, "-9C"}});
        std::vector<VQPokerStep> steps;
        SolveDesk(desk, recycles, &steps);
        // The 9C has nowhere to go, so it is drawn once and then recycled and drawn again for each
        // allowed recycle: 2 recycles give 5 steps.
        EXPECT_EQ(steps.size(), 2u * recycles + 1);
    }
}

TEST(LevelManager, ShufflesUntilADealEndsTheWantedWay) {
    constexpr int kNoBound = 100000;
    VQDeskLogic desk;
    for (int i = 0; i < 10; ++i) {
        desk.LayDeal(VQLevelManager::GetInstance()->GenerateRound(kNoBound, true, true), true);
        EXPECT_EQ(SolveDesk(desk, 61), kCardCount);
        // Two passes through the stock take fewer stock steps than the manager allows itself.
        desk.LayDeal(VQLevelManager::GetInstance()->GenerateNewRoundWithin(kNoBound, false), false);
        EXPECT_LT(SolveDesk(desk, 1), kCardCount);
    }
    // Even with a bound of 0 the manager must return a complete deck.
    EXPECT_TRUE(IsWholeDeck(VQLevelManager::Create()->GenerateRound(0, true, false)));
}

}  // namespace
