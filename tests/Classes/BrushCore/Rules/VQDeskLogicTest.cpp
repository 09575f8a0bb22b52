/*
 * Checks the rules of the desk on small hand-written piles: how many cards may move, where a tap
 * sends them, what running and reversing a step does, when auto-complete is allowed, and the JSON
 * forms. Pile 0 is the stock, 1 the waste, 2 to 5 the foundations and 6 to 12 the columns. deskOf
 * builds a desk from text and textOf turns piles or steps back into text, with a minus for a
 * face-down card and the top card last.
 */
#include <gtest/gtest.h>

#include "Classes/BrushCore/Rules/VQDeskLogic.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "tests/support/Cards.h"

namespace {

using test::deskOf;
using test::textOf;

// The number is cast without a range check, so that tests can also pass values that name no pile.
VQPokerListPosition pile(int number) {
    return static_cast<VQPokerListPosition>(number);
}

TEST(Desk, MoveRules) {
    // moved is the number of cards that may go, with 0 for a refused move. For 8S 7H 6S 5H onto 8C
    // the answer is 3, because the run is cut at the 7H that fits. The waste returns to the stock
    // as a whole, a foundation may move whole to an empty one, and a face-down king cannot be
    // moved to an empty column.
    const struct {
        int start;
        const char* source;
        int end;
        const char* target;
        int moved;
    } cases[] = {
        {1, "AS", 2, "", 1},
        {1, "2S", 2, "", 0},
        {1, "2H", 2, "AH", 1},
        {1, "2H", 2, "AD", 0},
        {1, "QH", 6, "KS", 1},
        {1, "QH", 6, "KD", 0},
        {1, "QH", 6, "", 0},
        {1, "KH", 6, "", 1},
        {1, "", 6, "", 0},
        {1, "2H 5S 9C", 0, "-4D", 3},
        {0, "-2H -5S", 1, "", 1},
        {0, "-AS", 2, "", 0},
        {0, "-KS", 6, "", 0},
        {2, "AS 2S 3S 4S", 3, "", 4},
        {2, "AS 2S", 3, "AH", 0},
        {2, "AS 2S 3S 4S", 6, "5H", 1},
        {2, "AS", 1, "", 0},
        {6, "3D 2S", 2, "AS", 1},
        {6, "3D", 0, "", 0},
        {6, "-4D KS QH", 7, "", 2},
        {6, "-KS QH JS", 7, "", 0},
        {6, "-KS", 7, "", 0},
        {6, "8S 7H 6S 5H", 7, "8C", 3},
        {6, "7H 6S 5H", 7, "8H", 0},
        {6, "-7H 5H 4S", 7, "8C", 0},
        {6, "10H 9S", 7, "8C", 0},
    };
    for (const auto& c : cases) {
        const VQDeskLogic desk = deskOf({{c.start, c.source}, {c.end, c.target}});
        EXPECT_EQ(desk.CalcMoveNum(pile(c.start), pile(c.end)), c.moved) << c.source << " onto " << c.target;
    }
}

TEST(Desk, NumbersThatNameNoOtherPileGiveNoMove) {
    // KS could go to the empty column 7, so the pairs below give 0 because of their pile numbers
    // and not because of the cards.
    const VQDeskLogic desk = deskOf({{1, "KS"}, {6, "KH"}});
    for (const auto& [start, end] : {std::pair{-1, 7}, {13, 7}, {1000, 7}, {1, 13}, {1, -1}, {6, 6}, {1, 1}}) {
        EXPECT_EQ(desk.CalcMoveNum(pile(start), pile(end)), 0) << start << " to " << end;
    }
}

TEST(Desk, ATapPrefersFoundationsAndThenLowColumns) {
    const VQDeskLogic desk = deskOf(
        {{0, "-AC"}, {1, "5H"}, {2, "AS"}, {6, "2S"}, {7, "3H"}, {8, "6C"}, {9, "2D"}, {10, "5D 4S"}, {11, "6S"}});
    // Each row is start, count and expected end, where 13, one past the last pile, means no
    // target. 5H fits both 6C in pile 8 and 6S in pile 11 and takes the lower number. 2S prefers
    // the foundation to 3H. The run 5D 4S can move as two cards, but 4S alone has nowhere to go.
    const int cases[][3] = {{1, 1, 8},   {6, 1, 2},  {2, 1, 9},  {10, 2, 8},
                            {10, 1, 13}, {0, 1, 13}, {1, 0, 13}, {13, 1, 13}};
    for (const auto& [start, count, end] : cases) EXPECT_EQ(desk.CalcTouchEnd(pile(start), count), end) << start;
}

TEST(Desk, DrawingAndRecyclingRestoreTheStock) {
    VQDeskLogic desk = deskOf({{0, "-AS -2S -3S"}}, true);
    VQPokerStep draw(pile(0), pile(1), desk.GetCloseOpenNum());
    desk.ExecuteStep(draw);
    // Cards are turned over one at a time, so the stock's top card ends up at the bottom of the
    // waste. Recycling all three reverses them again and restores the old order.
    EXPECT_EQ(textOf(desk.pokerLists[1]), "3S 2S AS");
    VQPokerStep recycle(pile(1), pile(0), 3);
    desk.ExecuteStep(recycle);
    EXPECT_EQ(textOf(desk.pokerLists[0]), "-AS -2S -3S");
}

TEST(Desk, AStepUncoversACardAndItsReverseCoversIt) {
    VQDeskLogic desk = deskOf({{6, "-4D 7H 6S"}, {7, "8C"}});
    const auto before = desk.pokerLists;
    VQPokerStep step(pile(6), pile(7), 2);
    // ExecuteStep also writes to the step: taking 7H 6S away turns 4D up, and visibleChange
    // records it.
    desk.ExecuteStep(step);
    EXPECT_EQ(desk.pokerLists, deskOf({{6, "4D"}, {7, "8C 7H 6S"}}).pokerLists);
    EXPECT_TRUE(step.visibleChange);
    EXPECT_EQ(step.GetOpenExtraDeskCardCount(), 1);

    // The reverse is taken after the step has run, when visibleChange is already recorded. Running
    // it must turn 4D face down again, which counts as -1 opened card.
    VQPokerStep reverse = step.Reversed();
    desk.ExecuteStep(reverse);
    EXPECT_EQ(desk.pokerLists, before);
    EXPECT_FALSE(reverse.visibleChange);
    EXPECT_EQ(reverse.GetOpenExtraDeskCardCount(), -1);
}

TEST(Desk, AutoCompleteNeedsEveryCardWithinReach) {
    // The same piles pass or fail depending on the draw mode and the flag: stock cards are
    // accepted only when drawing one card with the flag false. A face-down column card blocks
    // auto-complete as well.
    const test::Piles withStock = {{0, "-AS -2S"}, {6, "KH"}};
    EXPECT_TRUE(deskOf(withStock).CanAutoComplete(false));
    EXPECT_FALSE(deskOf(withStock).CanAutoComplete(true));
    EXPECT_FALSE(deskOf(withStock, true).CanAutoComplete(false));
    EXPECT_TRUE(deskOf({{1, "AS"}, {6, "KH"}}, true).CanAutoComplete(true));
    EXPECT_FALSE(deskOf({{12, "-AS KH"}}).CanAutoComplete(false));
}

TEST(Desk, JsonForm) {
    const VQDeskLogic desk = deskOf({{0, "-KD"}, {12, "-2C AH"}}, true);
    const Json::Value json = desk.toJSON();
    EXPECT_EQ(json["pokerLists"].size(), 13u);
    // Numbers count from 0, so num 12 is a king and type 2 is diamonds.
    EXPECT_EQ(json["pokerLists"][0][0], ParseJson(R"({"type": 2, "num": 12, "visible": false})"));

    // A fourteenth pile must be ignored instead of failing the parse or being stored.
    Json::Value tooLong = json;
    tooLong["pokerLists"].append(json["pokerLists"][0]);
    VQDeskLogic read;
    ASSERT_TRUE(read.Parse(tooLong));
    EXPECT_TRUE(read.isDraw3);
    EXPECT_EQ(read.pokerLists, desk.pokerLists);

    // Parsing onto a filled desk replaces only the piles present in the JSON, so pile 12 keeps its
    // cards, while a missing draw mode falls back to false. The card lacks type and visible and
    // becomes a face-down five of spades.
    ASSERT_TRUE(read.Parse(ParseJson(R"({"pokerLists": [[{"num": 4}]]})")));
    EXPECT_FALSE(read.isDraw3);
    EXPECT_EQ(read.pokerLists, deskOf({{0, "-5S"}, {12, "-2C AH"}}).pokerLists);
    EXPECT_FALSE(read.Parse(ParseJson(R"({"pokerLists": [[null]]})")));
}

TEST(Step, JsonFormAndValidity) {
    const Json::Value json =
        ParseJson(R"({"start": 6, "end": 2, "num": 1, "visibleChange": true, "stepExtraAction": 1})");
    VQPokerStep step;
    EXPECT_FALSE(step.IsValid());
    ASSERT_TRUE(step.Parse(json));
    EXPECT_TRUE(step.IsValid());
    EXPECT_EQ(step.toJSON(), json);
    // Unlike the desk's piles, a step's missing fields do not keep earlier values but return to
    // their defaults.
    ASSERT_TRUE(step.Parse(ParseJson("{}")));
    EXPECT_EQ(step.toJSON(), VQPokerStep().toJSON());
    EXPECT_FALSE(VQPokerStep(pile(6), pile(6), 1).IsValid());

    VQPokerCard card;
    // A move within one pile is valid if the index changes, whereas a whole-pile step with equal
    // ends is not.
    EXPECT_TRUE(VQPokerMoveStep({pile(6), 0}, {pile(6), 1}, &card).IsValid());
    EXPECT_FALSE(VQPokerMoveStep({pile(6), 1}, {pile(6), 1}, &card).IsValid());
    EXPECT_FALSE(VQPokerMoveStep({pile(6), 0}, {pile(7), 1}, nullptr).IsValid());
}

}  // namespace
