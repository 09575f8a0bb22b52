/*
 * Sends touches to the table and reads the outcome from the piles, the move count and the sounds.
 * Tests lay a few cards, tap or drag at points worked out from the current layout, and call
 * faults(), which waits for rest before comparing the table. Interrupted drags, second fingers and
 * hasty taps check that held cards end up in a legal place. The last tests cover hints, the
 * left-handed desk and the spacing of long columns.
 */
#include "engine/scene/Director.h"
#include "tests/Classes/View/Table/TableFixture.h"

using engine::Vec2;
using testing::Contains;
using testing::IsEmpty;

namespace {

class TableTouch : public TableFixture {
protected:
    // Leaves the finger down with the cards in the air, so the caller has to release or interrupt
    // the drag.
    void holdFirstColumnOver(VQPokerListPosition target) {
        game.press(test::pointOnCard(kFirst));
        game.moveTo(test::pointOnCard(target));
        game.step(10);
    }
    engine::Node& hint() { return test::member("m_pHintNode"); }
};

TEST_F(TableTouch, AShortMoveIsATapAndALongerOneADrag) {
    lay({{kFirst, "-5C AH"}});
    const Vec2 ace = test::pointOnPile(kFirst);
    // At 31 desk units the touch counts as a drag, and the ace goes back because it was dropped on
    // no pile that takes it. At 29 units, below, it counts as a tap and sends the ace home.
    game.drag(ace, ace + deskUnits({0, -31}));
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(pile(kFirst), "-5C AH");

    game.drag(ace, ace + deskUnits({0, -29}));
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(pile(kFirst), "5C");
    EXPECT_EQ(pile(kHome), "AH");
}

TEST_F(TableTouch, ARunIsDraggedWholeAndUndoTurnsTheUncoveredCardBack) {
    lay({{kFirst, "-5C 9H 8S 7D"}, {kSecond, "10S"}, {kThird, "10C"}});
    // Index 1 is the nine, above the hidden five, so three cards move. Both black tens would take
    // them, and the drop point has to decide.
    game.drag(test::pointOnCard(kFirst, 1), test::pointOnCard(kThird));
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(pile(kThird), "10C 9H 8S 7D");
    EXPECT_EQ(test::labelText("m_pLeftMove"), "1");

    test::tap(game, "onUndo");
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(pile(kFirst), "-5C 9H 8S 7D");
    // The one move has been taken back, so nothing is left to undo.
    EXPECT_FALSE(test::member<engine::Button>("m_pUndoButton").isEnabled());
}

TEST_F(TableTouch, WhatTheRulesRefuseGoesBackWithASound) {
    lay({{kWaste, "4D"}, {kFirst, "-5C 9H"}, {kSecond, "2S"}});
    // A tap on a nine that fits nowhere, a nine dropped on a two, and a waste card dropped on the
    // stock.
    const std::function<void()> attempts[] = {
        [&] { game.tap(test::pointOnPile(kFirst)); },
        [&] { game.drag(test::pointOnPile(kFirst), test::pointOnPile(kSecond)); },
        [&] { game.drag(test::pointOnPile(kWaste), test::pointOnPile(kStock)); },
    };
    for (const auto& attempt : attempts) {
        // Throws away earlier sounds, so that the one found below belongs to this attempt.
        game.takeSounds();
        attempt();
        EXPECT_THAT(faults(), IsEmpty());
        EXPECT_THAT(game.takeSounds(), Contains("sound/25_shake_card.ogg"));
        EXPECT_EQ(level->move, 0);
    }
}

TEST_F(TableTouch, AnyTouchOnTheStockDrawsAndUndoPutsTheCardBack) {
    // The touch begins on the stock and ends on a column, yet it must draw one card just as a tap
    // does.
    game.drag(test::pointOnPile(kStock), test::pointOnPile(kFirst));
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(level->GetPokerList(kWaste).size(), 1u);
    test::tap(game, "onUndo");
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(pile(kWaste), "");
}

TEST_F(TableTouch, AnInterruptedDragLaysTheCardsBack) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"a cancelled touch", [&] { game.cancelTouch(); }},
        {"a locked target", [&] { logic().LockPosition(kSecond, 1); }},
        {"a dialog", [&] { test::navigator().ShowUserItem(VQ_MERCHANDISE_SHUFFLE, {}); }},
        {"the background", [&] { game.enterBackground(), game.enterForeground(); }},
        {"a resize", [&] { game.resize(360, 700); }},
        {"a turn", [&] { game.turn(); }},
    };
    lay({{kFirst, "-5C 9H"}, {kSecond, "10S"}});
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        holdFirstColumnOver(kSecond);
        // The table has to differ from the level here, which shows that the cards really are
        // lifted before the interruption.
        ASSERT_THAT(test::tableFaults(), testing::Not(IsEmpty()));
        interrupt();
        // The nine hangs over a ten that would accept it. A drag that survived the interruption
        // would therefore count as a move here.
        game.release();
        EXPECT_THAT(faults(), IsEmpty());
        EXPECT_EQ(level->move, 0);
        // Closes the dialog that one of the cases opens, so the next case starts at the table.
        test::navigator().PopAndRemoveTillOne();
    }
}

TEST_F(TableTouch, ASecondFingerNeitherMovesNorDropsTheHeldCards) {
    lay({{kFirst, "-5C 9H"}, {kSecond, "10S"}});
    holdFirstColumnOver(kSecond);
    for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Moved, engine::TouchPhase::Ended}) {
        // Identifier 7 stands for another finger. Its touches run through a whole tap on the
        // stock, which would draw a card if it were heeded.
        engine::Director::instance().input().dispatchTouch(phase, 7, test::pointOnPile(kStock));
    }
    EXPECT_EQ(level->move, 0);
    game.release();
    EXPECT_EQ(pile(kSecond), "10S 9H");
}

TEST_F(TableTouch, HastyTapsLeaveEveryCardInItsPlace) {
    for (int frame = 0; frame < 400; ++frame) {
        const VQPokerStep step = level->GenHintStep();
        // Every fifth round of the loop taps the stock whatever the hint says, which mixes draws
        // in among moves still in flight.
        const bool stock = step.IsDraw() || frame % 5 == 0;
        if (level->GetPokerList(kStock).empty()) break;
        // A run's lowest card is tapped: with the top card at index 5 and three cards to move,
        // that is 5 + 1 - 3 = 3.
        game.tap(stock ? test::pointOnPile(kStock)
                       : test::pointOnCard(step.start, level->GetTopCardIndex(step.start) + 1 - step.num));
    }
    EXPECT_GT(level->move, 24);
    EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(TableTouch, AHintShowsTheMoveWithoutMakingIt) {
    lay({{kFirst, "-5C 9H 8S"}, {kThird, "10S"}});
    test::tap(game, "onHint");
    // The way from the nine's present place to the place it would take on the ten. The hint node
    // has to travel just this far.
    const Vec2 way =
        test::table().GetHintCardPostion(level->GetTopCard(kThird), kThird) - test::table().GetCardPosition(kFirst, 1);
    EXPECT_TRUE(game.runUntil([&] { return distance(hint().position(), way) < 0.01f; }, 2));
    EXPECT_THAT(hint().children(), testing::Not(IsEmpty()));
    // The cards shown for the hint are cleared away afterwards, and the level has counted no move.
    EXPECT_TRUE(game.runUntil([&] { return hint().children().empty(); }, 2));
    EXPECT_EQ(level->move, 0);
}

TEST_F(TableTouch, TheLeftHandMirrorsTheDeskAndStillPlays) {
    lay({{kWaste, "9D JD QC"}});
    const float width = test::table().size().width;
    const float stock = test::pointOnPile(kStock).x;
    const float wasteBottom = test::pointOnCard(kWaste, 0).x;
    game.settings().leftHanded = true;
    test::navigator().GameLayerFlipX();
    EXPECT_NEAR(test::pointOnPile(kStock).x, width - stock, 0.01);
    // The top card of the waste lands at the mirror image of the bottom one. The pile changes
    // sides, but its fan is not reversed.
    EXPECT_NEAR(test::pointOnPile(kWaste).x, width - wasteBottom, 0.01);

    test::layDeal(*level, test::knownDeal());
    test::showDesk(game);
    EXPECT_EQ(test::playRoundOnTable(game, 12), 12);
}

TEST_F(TableTouch, OnlyAColumnThatWouldLeaveTheScreenIsSqueezed) {
    lay({{kFirst, "-2C -3C -4C -5C -6C -7C KS QH JS 10H 9S 8H 7S 6H 5S 4H 3S 2H AS"}, {kSecond, "KD QC"}});
    const auto stepOf = [](VQPokerListPosition column, int index) {
        return test::table().GetCardPosition(column, index).y - test::table().GetCardPosition(column, index + 1).y;
    };
    // Measured between two open cards before the screen changes, as the measure for both columns
    // below.
    const float fullStep = stepOf(kFirst, 10);
    game.turn();
    // A resize without a turn, to the flattest of screens.
    game.resize(780, 360);
    EXPECT_THAT(faults(), IsEmpty());
    // The column of two cards has room enough and keeps its full step, although its neighbour is
    // squeezed.
    EXPECT_FLOAT_EQ(stepOf(kSecond, 0), fullStep);
    // The long column is pressed together just far enough for its last card to be reached at the
    // bottom edge, and its open cards keep more than three quarters of their step.
    EXPECT_NEAR(test::pointOnPile(kFirst).y, 0, 0.01);
    EXPECT_GT(stepOf(kFirst, 10), 0.75f * fullStep);
}

}  // namespace
