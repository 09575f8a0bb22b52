/*
 * Follows rounds from the deal to the payout, with the timer, turns of the screen and trips to the
 * background in between. Tests play by touch or change the level directly, then wait for the
 * banner or the result. Where a round is paid, expectPayout() collects it and compares the profile
 * with the counter on screen. Starting values are kept in the fixture, so the gains can be checked
 * as differences.
 */
#include <cmath>

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/View/Table/VQAllClearedLayer.h"
#include "Classes/View/Table/VQPokerWinLayer.h"
#include "Classes/View/Table/VQWinAnimation.h"
#include "engine/scene/Director.h"
#include "tests/Classes/View/Table/TableFixture.h"

using testing::IsEmpty;

namespace {

class TableRound : public TableFixture {
protected:
    // Collects the result, and expects the profile and the counter to have gained the round's chips once.
    void expectPayout(int cardsHome) {
        // The payout goes by cards at home, so a round given up with three cards there earns three
        // times the reward for one card.
        const std::int64_t won = cardsHome * level->GetRewardChipPerCard();
        test::waitFor<VQPokerWinLayer>(game);
        EXPECT_EQ(test::findTable(), nullptr);
        EXPECT_EQ(test::labelText("m_pChipNum"), "+" + NumberWithThousandSep(won));
        // The profile has the chips as soon as the result shows, while the counter waits for the
        // collect button. Chips are thus not lost if the player leaves before tapping.
        EXPECT_EQ(game.profile().GetChips(), chipsBefore + won);
        EXPECT_EQ(test::navigator().GetViewChips(), chipsBefore);
        test::tap(game, "onCollect");
        EXPECT_TRUE(game.runUntil([&] { return test::navigator().GetViewChips() == chipsBefore + won; }));
        // Leaves time for a second payout or a second end event to turn up before the checks.
        game.run(6);
        EXPECT_FALSE(test::isOnTop<VQPokerWinLayer>());
        EXPECT_EQ(game.server().events("play_level", "end").size(), 1u);
    }
    void collectAll() {
        game.run(0.5);
        test::tap(game, "onCollectAll");
    }
    int secondsPlayedIn(int seconds) {
        const int before = level->GetTime();
        // The extra hundredth carries the clock past the last full second, which a run of exact
        // length might just miss.
        game.run(seconds + 0.01);
        return level->GetTime() - before;
    }

    // The base fixture is built first, so this is the balance after the round has been started.
    const std::int64_t chipsBefore = game.profile().GetChips();
};

TEST_F(TableRound, AWholeRoundIsPlayedByTouchAndPaid) {
    test::playRoundOnTable(game);
    ASSERT_TRUE(level->IsFinished());
    ASSERT_TRUE(game.runUntil(test::isOnTop<VQAllClearedLayer>));
    EXPECT_TRUE(test::member("m_pVegasClear").isVisible());
    game.run(1);
    EXPECT_EQ(test::labelText("m_pWinChipsLabel", test::table()), NumberWithThousandSep(level->GetEarnChips()));
    expectPayout(kCardCount);
}

TEST_F(TableRound, GivingUpAsksFirstAndPaysForTheCardsThatAreHome) {
    // Two hearts are at home from the outset and the step below adds the three, so three cards are
    // paid although one was moved.
    lay({{kHome, "AH 2H"}, {kFirst, "3H"}});
    test::playStep(game, {kFirst, kHome, 1});
    test::tap(game, "onEndGame");
    test::waitFor(game);
    // The question holds the timer, and answering no lets it run again.
    EXPECT_EQ(secondsPlayedIn(2), 0);
    test::tap(game, "onNo");
    EXPECT_EQ(secondsPlayedIn(2), 2);

    test::tap(game, "onEndGame");
    test::waitFor(game);
    test::tap(game, "onYes");
    expectPayout(3);
}

TEST_F(TableRound, TheDealHoldsTouchesAndTheTimerAndSurvivesATurn) {
    // A new round without a wait for rest, so the tap, the pause and the return all fall within
    // the deal.
    level = test::startVegasRound();
    game.tap(test::pointOnPile(kStock));
    game.enterBackground();
    game.enterForeground();
    // Long enough for a running timer to have counted a second.
    game.run(1.1);
    EXPECT_EQ(level->move, 0);
    EXPECT_EQ(level->GetTime(), 0);

    level = test::startVegasRound();
    game.run(0.5);
    // Turned halfway through the deal. The cards must still reach their places and the timer must
    // start from zero.
    game.turn();
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(secondsPlayedIn(2), 2);
    EXPECT_EQ(test::labelText("m_pTimeLabel"), "00:02");
}

TEST_F(TableRound, ATurnMidRoundKeepsCardsAndFiguresAndPlayGoesOn) {
    // Twenty steps, so the label for moves has to read 20 after the turn as well.
    test::playRoundOnTable(game, 20);
    game.turn();
    EXPECT_TRUE(test::table().IsLaidOutLandscape());
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(test::labelText("m_pLeftMove"), "20");
    EXPECT_EQ(test::labelText("m_pWinChipsLabel"), NumberWithThousandSep(level->GetEarnChips()));
    EXPECT_EQ(test::playRoundOnTable(game, 10), 10);
}

// Nothing on a table left alone moves, so the game may sleep until its clock shows another second.
TEST_F(TableRound, ATableLeftAloneLetsTheGameSleepUntilItsClockTicks) {
    test::settle(game);
    // Any frame still owed is drawn first, so that the time asked for next depends on what is due
    // later.
    game.drawIfNeeded();
    const double sleep = engine::Director::instance().secondsUntilDue();
    EXPECT_GT(sleep, 0);
    EXPECT_LE(sleep, level->GetSecondsToNextTime() + 0.01);
    test::tap(game, "onShuffle");
    EXPECT_TRUE(std::isinf(level->GetSecondsToNextTime())) << "with the timer held, the clock asks for nothing";
}

TEST_F(TableRound, TheTimerStaysHeldUnderADialogThroughTheBackgroundAndATurn) {
    test::tap(game, "onShuffle");
    // Neither the return to the foreground nor the turn may release the hold that the open dialog
    // has on the timer.
    game.enterBackground();
    game.enterForeground();
    game.turn();
    EXPECT_EQ(secondsPlayedIn(3), 0);
    test::tap(game, "onClose");
    EXPECT_EQ(secondsPlayedIn(2), 2);
}

TEST_F(TableRound, CollectAllAppearsWithTheLastCardTurnedAndSurvivesEveryTurn) {
    // Piles 2 to 5 hold ace to ten of one suit each, 40 cards, and the twelve court cards lie in
    // the columns. The king of spades is the one hidden card, so the button must stay away until
    // the jack on top of it goes home.
    lay({{2, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S"},
         {3, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H"},
         {4, "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D"},
         {5, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C"},
         {6, "-KS JS"},
         {7, "KH QS JH"},
         {8, "KD QC JD"},
         {9, "KC QH JC"},
         {10, "QD"}});
    EXPECT_EQ(test::findButton("onCollectAll"), nullptr);
    test::playStep(game, {kFirst, kHome, 1});
    test::waitForRest(game);
    collectAll();
    game.run(0.4);
    // A turn during the collecting must not bring the button back, start the timer or stop the
    // cards that are still to go home.
    game.turn();
    EXPECT_EQ(test::findButton("onCollectAll"), nullptr);
    EXPECT_EQ(secondsPlayedIn(1), 0);
    ASSERT_TRUE(game.runUntil([&] { return level->IsFinished(); }));
    game.run(1);
    // This turn falls after the last card is home, and the one below comes while the banner is
    // shown. Neither may lose the payout or repeat it.
    game.turn();
    ASSERT_TRUE(game.runUntil(test::isOnTop<VQAllClearedLayer>));
    game.turn();
    expectPayout(kCardCount);
}

TEST_F(TableRound, GivingUpWhileTheLastCardFliesPaysOnce) {
    test::winOnTable(game);
    test::tap(game, "onEndGame");
    test::waitFor(game);
    // The question stays open until the round has ended beneath it, so the yes arrives when the
    // normal ending is already on its way.
    ASSERT_TRUE(game.runUntil([] { return !logic().IsPlaying(); }));
    test::tap(game, "onYes");
    expectPayout(kCardCount);
}

TEST_F(TableRound, ADeskThatIsShownClearedGoesOnToItsPayout) {
    // The round is finished before its layer is shown. No move is left to set off the ending, so
    // the layer has to notice the cleared desk itself.
    test::playRound(*level);
    test::navigator().ShowGameLayer(level, false);
    expectPayout(kCardCount);
}

TEST_F(TableRound, BothWinAnimationsMoveEveryCard) {
    test::playRound(*level);
    // Stops the logic's updates, so that the round does not go on to its payout while the
    // animations are being measured.
    logic().UnScheduleUpdate();
    VQGameLayerBase& table = test::table();
    table.InitPoker(false);
    EXPECT_FLOAT_EQ(VQWinAnimation::DrawCircle(&table), 1.3f);
    game.run(2);
    for (const VQPokerCard* card : level->GetFinalPokerList()) {
        EXPECT_NEAR(distance(table.GetCardView(card)->GetPosition(), table.GetCenterPosition()),
                    table.GetCircleRadius(), 0.1);
    }

    // Sets the cards up anew, so the spiral does not start from the circle that the first
    // animation left behind.
    table.InitPoker(false);
    EXPECT_NEAR(VQWinAnimation::DrawSpiral(&table), 1.012, 0.001);
    game.run(2);
    for (const VQPokerCard* card : level->GetFinalPokerList()) {
        // The spiral has to carry the cards right off the screen: even the left edge of a card
        // lies beyond the right edge of the table.
        EXPECT_GT(table.GetCardView(card)->GetNode().worldBounds().left(), table.size().width);
    }
    EXPECT_EQ(VQWinAnimation::Draw(nullptr), 0);
}

TEST_F(TableRound, TheCollectSoundClimbsUntilTenQuietSecondsPass) {
    // The ace is on top, so the three cards can go home one after another.
    lay({{kFirst, "3H 2H AH"}});
    for (int card = 0; card < 3; ++card) test::playStep(game, {kFirst, kHome, 1});
    // Half a second short of the ten, the level still stands at three. One more second passes the
    // limit and brings it back to zero.
    game.run(9.5);
    EXPECT_EQ(logic().GetSoundLevel(), 3);
    game.run(1);
    EXPECT_EQ(logic().GetSoundLevel(), 0);
}

TEST(TableRoundInClassic, ShowsTheScoreAndItsOwnBanner) {
    test::Game game;
    const auto level = test::startClassicRound(VQ_MIN_GAME_WHEEL);
    test::winOnTable(game);
    EXPECT_EQ(test::labelText("m_pScoreLabel"), std::to_string(level->GetScore()));
    EXPECT_FALSE(test::isSeen(test::member("m_pBetScoreNode")));
    EXPECT_EQ(test::findButton("onAddFlip"), nullptr);
    ASSERT_TRUE(game.runUntil(test::isOnTop<VQAllClearedLayer>));
    EXPECT_TRUE(test::member("m_pClassicClear").isVisible());
    // The banner comes first and the end of the round later, so the flag is waited for and not
    // read at once.
    EXPECT_TRUE(game.runUntil([&] { return !level->isInGame; }));
}

}  // namespace
