/*
 * Checks how a deal is made and laid out, what the desk items do to the piles, and whether the
 * prepared tables hold deals that solve to their targets. Most tests build a VQDeal, turn it into
 * a desk with laid(), and compare either the piles or the number of cards SolveDesk brings home.
 * Piles are compared as text, where a minus marks a face-down card and the last card lies on top.
 * Tests that depend on particular draws call srand48 first, because random() takes its values from
 * the process-wide lrand48 sequence.
 */
#include <set>

#include <gtest/gtest.h>

#include "Classes/BrushCore/Rules/VQPokerDataPro.h"
#include "Classes/BrushCore/Rules/VQRandom.h"
#include "Classes/BrushCore/Rules/VQSolver.h"
#include "tests/support/Cards.h"

namespace {

using test::deskOf;
using test::textOf;

VQDeskLogic laid(const VQDeal& deal, bool draw3 = false) {
    VQDeskLogic desk;
    desk.LayDeal(deal, draw3);
    return desk;
}

TEST(Dealing, ColumnsAreFilledOneAfterAnother) {
    VQDeal deal;
    for (int index = 0; index < kCardCount; ++index) deal.push_back(VQPokerCard::FromIndex(index));
    const VQDeskLogic desk = laid(deal);
    // Columns are dealt from the back of the deal. Pile 6 takes index 51 (KC), pile 7 takes 50 and
    // 49, and so on until pile 12 takes 30 down to 24. That uses 1+2+...+7 = 28 cards, so the
    // first 24 stay in the stock in their order.
    EXPECT_EQ(textOf(desk.pokerLists[6]), "KC");
    EXPECT_EQ(textOf(desk.pokerLists[7]), "-QC JC");
    EXPECT_EQ(textOf(desk.pokerLists[12]), "-5D -4D -3D -2D -AD -KH QH");
    EXPECT_EQ(desk.pokerLists[0], VQDeal(deal.begin(), deal.begin() + 24));
}

TEST(Dealing, ShufflesAreWholeDecksAndLeaveTheSharedSequenceAlone) {
    srand48(7);
    const long next = lrand48();
    // Seeding again with the same value rewinds the sequence, so the next lrand48() must equal
    // next unless a shuffle consumed something from it.
    srand48(7);
    VQDeskLogic first, second;
    first.ShufflePokers();
    second.ShufflePokers();
    EXPECT_TRUE(IsWholeDeck(first.pokerLists[0]));
    // No seed is set between the two shuffles, so this fails if a new desk starts from the same
    // fixed seed each time.
    EXPECT_NE(first.pokerLists[0], second.pokerLists[0]);
    EXPECT_EQ(lrand48(), next);
}

TEST(Dealing, EveryOrderIsEquallyLikely) {
    std::map<std::vector<int>, int> seen;
    for (std::uint32_t seed = 0; seed < 6000; ++seed) {
        std::vector<int> items = {1, 2, 3};
        SortRandomly(items, seed);
        ++seen[items];
    }
    ASSERT_EQ(seen.size(), 6u);
    // Three items have 3! = 6 orders, so 6000 seeds should give about 1000 of each. The standard
    // deviation is about 29, which puts the tolerance of 100 well outside normal scatter.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 100);
}

TEST(Dealing, ADrawTakesBothEndsAndOneValueOfTheSharedSequence) {
    srand48(3);
    std::set<int> drawn;
    for (int i = 0; i < 1000; ++i) drawn.insert(random(-2, 1));
    EXPECT_EQ(drawn, (std::set<int>{-2, -1, 0, 1}));

    srand48(3);
    const int first = random(0, 9);
    // Stands in for a second draw. If random() consumed more than one value per call, third would
    // no longer match the third value of the replayed sequence below.
    lrand48();
    const int third = random(0, 9);
    srand48(3);
    EXPECT_EQ(lrand48() % 10, first);
    lrand48();
    EXPECT_EQ(lrand48() % 10, third);
}

TEST(DeskItems, FreeCardBringsTheFirstLowestCardHome) {
    // A step reads start>end:count. In the first case AH in the stock is met before AS in pile 8,
    // so it goes to the empty foundation 2 from index 1 of its pile and lands at index 0. The
    // second case also shows that the card left on top of a column is turned up, and the third
    // that a card can be pulled out from between others.
    const struct {
        test::Piles before, after;
        const char* step;
        int indexStart, indexEnd;
    } cases[] = {
        {{{0, "-5C -AH -9D"}, {8, "AS"}}, {{0, "-5C -9D"}, {2, "AH"}, {8, "AS"}}, "0>2:1", 1, 0},
        {{{3, "AS"}, {6, "-9D 2S"}}, {{3, "AS 2S"}, {6, "9D"}}, "6>3:1", 1, 1},
        {{{6, "-9D -AS -4C 7H"}}, {{2, "AS"}, {6, "-9D -4C 7H"}}, "6>2:1", 1, 0},
        {{{2, "AH"}, {12, "AS"}}, {{2, "AH"}, {3, "AS"}}, "12>3:1", 0, 0},
    };
    for (const auto& c : cases) {
        VQDeskLogic desk = deskOf(c.before);
        const VQPokerMoveStep freed = desk.FreeCard();
        EXPECT_EQ(desk.pokerLists, deskOf(c.after).pokerLists);
        EXPECT_EQ(textOf(freed), c.step);
        EXPECT_EQ(freed.indexStart, c.indexStart);
        // Compares addresses, not values: the step must point at the card inside the desk's own
        // destination pile.
        EXPECT_EQ(freed.card, &desk.pokerLists[freed.end].at(c.indexEnd));
    }
}

TEST(DeskItems, FreeCardsClearAnyDeskAndOneMoreIsFatal) {
    VQDeskLogic desk = laid(test::knownDeal(false, 1));
    for (int i = 0; i < kCardCount; ++i) {
        EXPECT_FALSE(desk.IsFinished());
        desk.FreeCard();
    }
    EXPECT_TRUE(desk.IsFinished());
    // The death test runs the call in a child process, so the abort does not end the test program.
    EXPECT_DEATH(desk.FreeCard(), "No small card");
}

TEST(DeskItems, ShuffleMovesOnlyFaceDownCardsAndReportsEach) {
    const VQDeskLogic before = laid(test::knownDeal());
    VQDeskLogic desk = before;
    const auto moves = desk.ItemShuffle();
    // 24 stock cards plus 0+1+...+6 = 21 face-down column cards. The seven face-up cards stay
    // where they are.
    EXPECT_EQ(moves.size(), 45u);
    for (const VQPokerMoveStep& move : moves) {
        EXPECT_EQ(move.card, &desk.pokerLists[move.end].at(move.indexEnd));
        // start and indexStart refer to the piles before the shuffle, end and indexEnd to the
        // piles after it, so both desks are needed to follow a card.
        EXPECT_EQ(*move.card, before.pokerLists[move.start].at(move.indexStart));
    }
    for (const auto column : kColumnPiles) EXPECT_EQ(desk.pokerLists[column].back(), before.pokerLists[column].back());
    EXPECT_TRUE(IsWholeDeck(desk.GetLayout()));
    EXPECT_NE(desk.pokerLists, before.pokerLists);

    // After EasyPokers the shuffle finds no face-down card to move, and the desk must be solvable
    // without a single recycle.
    desk.EasyPokers();
    EXPECT_TRUE(desk.ItemShuffle().empty());
    EXPECT_EQ(SolveDesk(desk, 0), kCardCount);
}

TEST(DeskItems, ShuffleAllGivesTheDeskOfTheNewDeal) {
    VQDeskLogic desk = laid(test::knownDeal(false, 1));
    const VQDeskLogic wanted = laid(test::knownDeal());
    EXPECT_EQ(desk.ItemReShuffle(wanted.GetLayout()).size(), 52u);
    EXPECT_EQ(desk.pokerLists, wanted.pokerLists);
    // A deal that is not a whole deck is refused: no moves are reported and the piles keep their
    // cards.
    EXPECT_TRUE(desk.ItemReShuffle(test::cards("AS")).empty());
    EXPECT_EQ(desk.pokerLists, wanted.pokerLists);
}

TEST(PreparedDeals, EveryRowIsADifferentDealThatReachesItsTarget) {
    const VQPokerDataPro& tables = *VQPokerDataPro::getInstance();
    std::set<VQPokerDataPro::Codes> different;
    for (const bool draw3 : {false, true}) {
        for (const auto& group : draw3 ? tables.getFlip3Data() : tables.getFlip1Data()) {
            for (int target = 1; target <= kCardCount; ++target) {
                const VQDeal deal = DealFromCodes(group.at(target - 1));
                ASSERT_TRUE(IsWholeDeck(deal));
                VQDeskLogic desk = laid(deal, draw3);
                // Rows start at target 1, so target t sits at index t-1. The rows for 50 and 51
                // solve to all 52 cards, which is why the top three targets share one expectation.
                EXPECT_EQ(SolveDesk(desk, draw3 ? 2 : 0), target >= 50 ? 52 : target);
                different.insert(group[target - 1]);
            }
        }
    }
    // The set drops repeated rows, so this counts distinct code lists over both draw modes and all
    // groups.
    EXPECT_EQ(different.size(), 1000u);
}

TEST(PreparedDeals, TheFixedRowsAreInTheirPlaces) {
    using Codes = VQPokerDataPro::Codes;
    const struct {
        bool draw3;
        int target;
        Codes codes;
        std::size_t steps;
    } rows[] = {
        {false,
         52,
         {25, 48, 16, 13, 20, 27, 35, 1,  14, 49, 40, 51, 11, 23, 26, 3, 30, 31, 10, 17, 42, 38, 36, 22, 19, 5,
          39, 44, 18, 45, 8,  21, 43, 33, 34, 29, 4,  7,  24, 46, 47, 9, 0,  41, 37, 6,  12, 28, 2,  50, 32, 15},
         114},
        {false,
         1,
         {3,  39, 36, 35, 34, 2,  7,  50, 51, 44, 37, 9, 29, 1,  19, 40, 5,  48, 15, 21, 24, 18, 31, 10, 8,  0,
          14, 22, 11, 32, 49, 25, 12, 6,  13, 38, 47, 4, 30, 28, 23, 42, 20, 45, 41, 26, 46, 17, 16, 33, 27, 43},
         0},
        {true,
         52,
         {40, 44, 14, 49, 3,  4,  47, 20, 30, 38, 18, 39, 16, 23, 24, 36, 27, 45, 48, 26, 51, 29, 25, 9,  2,  6,
          46, 11, 7,  22, 32, 43, 37, 41, 1,  13, 15, 21, 17, 0,  8,  12, 31, 35, 33, 5,  42, 28, 34, 19, 50, 10},
         110},
    };
    const VQPokerDataPro& tables = *VQPokerDataPro::getInstance();
    for (const auto& row : rows) {
        EXPECT_EQ((row.draw3 ? tables.getFlip3Data() : tables.getFlip1Data()).front().at(row.target - 1), row.codes);
        // A row with 0 steps is only compared with the table and not solved.
        if (row.steps == 0) continue;
        VQDeskLogic desk = laid(DealFromCodes(row.codes), row.draw3);
        std::vector<VQPokerStep> steps;
        EXPECT_EQ(SolveDesk(desk, GetLimitedRecycles(row.draw3), &steps), kCardCount);
        EXPECT_EQ(steps.size(), row.steps);
    }
}

TEST(PreparedDeals, ALookUpPicksAnyGroupAndTakesABadTargetAsOne) {
    srand48(1);
    // Pairs of the requested target and the cards that must come home: 0 and 53 lie outside 1 to
    // 52 and are read as 1, while a 51 row solves completely.
    for (const auto& [target, home] : {std::pair{0, 1}, {53, 1}, {37, 37}, {51, 52}}) {
        std::set<std::string> different;
        for (int i = 0; i < 100; ++i) {
            const VQDeal deal = VQPokerDataPro::getInstance()->getPokerData(true, target);
            VQDeskLogic desk = laid(deal, true);
            ASSERT_EQ(SolveDesk(desk, 2), home);
            different.insert(textOf(deal));
        }
        // With ten equally likely groups, a given one is missed in 100 draws with a chance of
        // 0.9^100, about 0.00003.
        EXPECT_EQ(different.size(), 10u);
    }
}

}  // namespace
