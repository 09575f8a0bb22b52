/*
 * Plays solitaire rounds against fixed numbers: what a step scores, when time counts, which moves
 * are refused, what undo restores and how a round is booked in the profile. A test takes a level
 * from the fixture, lays known cards on it, plays steps, then reads the level, the profile or the
 * store. The profile belongs to the fixture's game, so results add up when one test starts several
 * rounds.
 */
#include "tests/Classes/Rounds/RoundFixture.h"
#include "tests/support/Table.h"

namespace {

using Round = RoundFixture;
using BasicRound = RoundFixture;
using BasicRoundInBasic = RoundFixture;
using test::textOf;

// Each case holds the start list, the end list and the points. The reversed step must score the
// exact negative: 6 to 2 earns 10, so 2 to 6 costs 10.
TEST(StepScore, CountsWhereCardsGoAndWhatTheyUncover) {
    const int cases[][3] = {{1, 6, 5}, {1, 2, 15}, {6, 2, 10}, {0, 5, 15}, {0, 1, 0}, {0, 6, 0}, {6, 7, 0}, {2, 3, 0}};
    for (const auto& [start, end, points] : cases) {
        VQPokerStep step(static_cast<VQPokerListPosition>(start), static_cast<VQPokerListPosition>(end), 1);
        EXPECT_EQ(CalcStepScore(step), points) << textOf(step);
        EXPECT_EQ(CalcStepScore(step.Reversed()), -points) << textOf(step);
        // Turning up a card adds 5 to whatever the move earns, so 6 to 7 rises from 0 to 5 and 1
        // to 2 from 15 to 20.
        step.stepExtraAction = VQ_STEP_EXTRA_OPEN_CARD;
        EXPECT_EQ(CalcStepScore(step), points + 5) << textOf(step);
    }
}

TEST_F(Round, TheTimerRunsOnlyInAnUnpausedGame) {
    const auto level = newBasicRound();
    level->Update(5);
    EXPECT_FALSE(level->EndGame());
    EXPECT_EQ(store.writes, 0);
    level->StartGame();
    level->Update(59.9f);
    level->Pause();
    level->Update(5);
    // Fractions are cut off, so 59.9 reads as 59. With the 5 paused seconds it would be 64.
    EXPECT_EQ(level->GetTime(), 59);
    EXPECT_EQ(ParseJson(store.text)["time"], 59);
    level->Resume();
    level->Update(1);
    EXPECT_TRUE(level->EndGame());
    level->Update(5);
    // 59.9 plus 1 is 60.9 and reads as 60. The 5 seconds after the end must not count.
    EXPECT_EQ(level->GetTime(), 60);
    EXPECT_EQ(ParseJson(store.text)["isInGame"], false);
}

TEST_F(Round, TouchesAndRefusedMoves) {
    const auto level = runningBasicRound();
    // Keys are list numbers, cards run from the bottom of a list to its top, and a minus marks a
    // card lying face down. Index 0 of list 6 is the covered 4D, which cannot be touched.
    test::layDesk(*level, {{1, "9C 5H"}, {2, "AS"}, {5, "AH 2H"}, {6, "-4D 7H 6S"}, {7, "8C"}});
    EXPECT_TRUE(level->CanBeTouch(VQ_POKER_LIST_OPEN, 1));
    EXPECT_FALSE(level->CanBeTouch(VQ_POKER_LIST_OPEN, 0));
    EXPECT_FALSE(level->CanBeTouch(VQ_POKER_LIST_NONE, 0));
    for (const int index : {-1, 0, 1, 2, 3}) {
        EXPECT_EQ(level->CanBeTouch(VQ_POKER_LIST_DESK_1, index), index == 1 || index == 2);
    }
    EXPECT_EQ(level->GetPokerListToTop(VQ_POKER_LIST_DESK_1, 1).size(), 2u);
    EXPECT_TRUE(level->GetPokerListToTop(VQ_POKER_LIST_DESK_1, -1).empty());
    EXPECT_EQ(level->GetTopCard(VQ_POKER_LIST_DESK_7), nullptr);
    // The second argument counts cards from the top. 7H and 6S together fit on the 8C, while the
    // 6S alone has nowhere to go.
    EXPECT_EQ(textOf(level->GenTouchStep(VQ_POKER_LIST_DESK_1, 2)), "6>7:2");
    EXPECT_FALSE(level->GenTouchStep(VQ_POKER_LIST_DESK_1, 1).IsValid());

    VQPokerList home;
    for (const VQPokerCard* card : level->GetFinalPokerList()) home.push_back(*card);
    EXPECT_EQ(textOf(home), "2H AH AS");

    const Json::Value before = level->toJSON();
    const int writes = store.writes;
    // A black 6 on a black 8, a move of no cards, a start at list 13 and an undo without history
    // must neither change the round nor save it.
    EXPECT_FALSE(play(*level, 6, 7, 1));
    EXPECT_FALSE(play(*level, 6, 8, 0));
    EXPECT_FALSE(play(*level, 13, 6, 1));
    EXPECT_FALSE(level->Undo().IsValid());
    EXPECT_EQ(level->toJSON(), before);
    EXPECT_EQ(store.writes, writes);
}

TEST_F(Round, AStepThatIsPlayedAgainTurnsNoCardDown) {
    const auto level = runningBasicRound();
    test::layDesk(*level, {{6, "-4D 7H"}, {7, "8C"}});
    VQPokerStep step = level->GenTouchStep(VQ_POKER_LIST_DESK_1, 1);
    ASSERT_TRUE(level->MoveTo(step));
    level->Undo();
    // The same step object is played twice, carrying whatever the first move noted in it. The 7H
    // must still land face up.
    ASSERT_TRUE(level->MoveTo(step));
    EXPECT_EQ(textOf(level->GetPokerList(VQ_POKER_LIST_DESK_2)), "8C 7H");
}

TEST_F(Round, AWholeGameCanBeUndone) {
    game.settings().currentClassicDraw3 = true;
    const auto level = runningBasicRound();
    test::layDeal(*level, test::knownDeal(true));
    const Json::Value dealt = level->toJSON();
    const int writes = store.writes;
    EXPECT_EQ(test::playRound(*level), 110);
    EXPECT_TRUE(level->IsFinished());
    while (level->CanUnDo()) level->Undo();

    for (const char* key : {"deskLogic", "score", "leftFlip"}) EXPECT_EQ(level->toJSON()[key], dealt[key]) << key;
    // An undo counts as a move too, so 110 steps and 110 undos make 220, yet the store is written
    // 110 times.
    EXPECT_EQ(level->move, 220);
    EXPECT_EQ(store.writes - writes, 110);
}

TEST_F(BasicRound, TheStandardScoreFallsWithTimeButNotBelowZero) {
    const auto level = runningBasicRound();
    test::layDesk(*level, {{1, "5H"}, {2, "AS"}, {6, "2H"}, {7, "6S"}});
    // Taking the ace back costs 10, but the score stays at 0, so the next move brings it to 5 and
    // not to -5.
    ASSERT_TRUE(play(*level, 2, 6));
    ASSERT_TRUE(play(*level, 1, 7));
    // Each full 10 seconds costs 2 points. After 24.9 seconds that is 4 of the 5, and after 34.9
    // it would be 6, so the score stops at 0.
    for (const auto& [dt, score] : {std::pair{9.9f, 5}, {15.f, 1}, {10.f, 0}}) {
        level->Update(dt);
        EXPECT_EQ(level->GetScore(), score);
    }
    game.settings().timerMode = false;
    EXPECT_EQ(level->GetScore(), 5);
}

TEST_F(BasicRound, OnlyAWinEarnsARecordAndTheTimeBonus) {
    // Four steps of 10 points win the round. The bonus is 200000 divided by the whole seconds: 3
    // seconds add 66666, and half a second adds the full 200000. A single step leaves the round
    // unfinished and earns 10.
    const struct {
        bool timerMode;
        float seconds;
        int steps, finalScore;
    } cases[] = {{true, 0.5f, 4, 200040}, {true, 3, 4, 66706}, {false, 3, 4, 40}, {true, 3, 1, 10}};
    for (const auto& c : cases) {
        game.settings().timerMode = c.timerMode;
        const auto level = runningBasicRound();
        test::layAlmostCleared(*level);
        level->Update(c.seconds);
        test::playRound(*level, c.steps);
        EXPECT_TRUE(level->EndGame());
        // The second call must report false, or the totals below would count a round twice.
        EXPECT_FALSE(level->EndGame());
        EXPECT_EQ(level->GetFinalScore(), c.finalScore);
    }
    EXPECT_EQ(game.profile().GetRecords().size(), 3u);
    EXPECT_EQ(game.profile().GetPlayedRoundNum(), 4);
    EXPECT_EQ(game.profile().GetWonRoundNum(), 3);
    EXPECT_EQ(game.profile().GetTotalScore(), 200040 + 66706 + 40 + 10);
}

TEST_F(BasicRound, VegasScoringLimitsRecyclesAndFixesTheDraw) {
    game.settings().vegas = true;
    // With one card drawn at a time, the stock cannot be turned over even once.
    EXPECT_FALSE(passThroughStock(*runningBasicRound()));

    game.settings().currentClassicDraw3 = true;
    const auto level = runningBasicRound();
    // The round was started with three cards, and a later change of the setting must not reach it.
    game.settings().currentClassicDraw3 = false;
    level->UpdateDraw();
    EXPECT_EQ(level->GetDrawCount(), 3);
    EXPECT_TRUE(passThroughStock(*level));
    EXPECT_TRUE(passThroughStock(*level));
    EXPECT_FALSE(level->CanFlipCard());
    // Undo also gives back the used recycle, so one more pass succeeds before the next is refused.
    level->Undo();
    EXPECT_TRUE(passThroughStock(*level));
    EXPECT_FALSE(passThroughStock(*level));
}

TEST_F(BasicRound, TheVegasTotalIsCarriedFromRoundToRound) {
    game.settings().vegas = game.settings().vegasAccumulate = true;
    game.profile().SetVegasAccumulatedScore(-30);
    const auto level = runningBasicRound();
    // The round costs 52 on top of the carried -30.
    EXPECT_EQ(level->GetScore(), -82);
    test::layDeal(*level, test::knownDeal(false, 20));
    test::playRound(*level);

    // Starting anew books the round that was still open. Its 20 cards pay 5 each, so -82 becomes
    // 18.
    level->StartGame();
    EXPECT_EQ(game.profile().GetVegasAccumulatedScore(), 18);
    EXPECT_EQ(game.profile().GetVegasRecords().size(), 1u);
    EXPECT_EQ(game.profile().GetWonRoundNum(), 1);
    EXPECT_EQ(game.profile().GetTotalScore(), 0);
    EXPECT_EQ(game.profile().GetBetRoundCount(), 2);
}

TEST_F(BasicRound, ReplayKeepsTheDealAndItsRulesAndAWinningDealDropsVegasScoring) {
    game.settings().vegas = true;
    const auto level = runningBasicRound();
    const Json::Value dealt = level->toJSON();
    test::playRound(*level, 10);
    game.settings().vegas = false;
    game.settings().currentClassicDraw3 = true;
    // Both settings have changed since the deal, but a replay keeps the round's own rules.
    level->Replay();
    EXPECT_EQ(level->toJSON()["deskLogic"], dealt["deskLogic"]);
    EXPECT_NE(level->getPlayLevelFlag(), dealt["playLevelFlag"].asString());
    EXPECT_TRUE(level->vegas);
    EXPECT_FALSE(level->CanUnDo());
    EXPECT_EQ(game.profile().GetVegasReplayRoundCount(), 1);

    level->WinningDeal();
    EXPECT_FALSE(level->vegas);
    test::playRound(*level);
    EXPECT_TRUE(level->IsFinished());
    EXPECT_FALSE(level->CanShowRateOnEnd()) << "too few rounds so far";
    EXPECT_EQ(game.profile().GetWinningDealRoundCount(), 1);
}

TEST_F(BasicRoundInBasic, IsPlayedToItsEndAndReported) {
    test::dealOnly();
    const int64_t chips = game.profile().GetChips();
    const auto level = test::startBasicRound();
    test::waitForRest(game);  // The timer stands still while the cards are dealt.
    // Brings the clock to exactly 100 seconds, which makes the time bonus 200000 / 100 = 2000.
    level->Update(100 - level->GetTime());
    test::playRound(*level);
    const int64_t score = level->GetScore();
    game.runtime().EndGame();

    EXPECT_EQ(level->GetFinalScore(), score + 2000);
    EXPECT_EQ(game.profile().GetChips(), chips);
    expectEvent(
        "play_level", "end",
        object({{"score", 52}, {"solvableCards", 52}, {"finalScore", score + 2000}, {"draw", 1}, {"flag", ""}}));
}

}  // namespace
