/*
 * Plays whole rounds on the table of a basic flavour and checks what the player sees against the
 * level, the profile and the recorded sounds and events. Most steps follow one pattern: act
 * through a button or a touch, wait until the table is unlocked, then compare figures or the text
 * that deskOf() makes of the piles. The waiting is essential, since a table that is still dealing
 * or moving cards is locked. The last three tests turn the device or press buttons in the middle
 * of an animation, where a win or a deal could get lost.
 */
#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/View/Table/VQBasicWinLayer.h"
#include "Classes/View/Table/VQTableSupport.h"
#include "tests/Classes/View/Basic/BasicGame.h"
#include "tests/support/Gallery.h"
#include "tests/support/Paths.h"
#include "tests/support/Process.h"
#include "tests/support/Table.h"

using namespace test;
using testing::Contains;
using testing::HasSubstr;

namespace {

// Two desks give the same text only if each pile holds the same cards in the same order and facing
// the same way. A hidden card 12 under an open card 30 gives "12? 30 | ", and an empty pile leaves
// just its "| ", so the piles after it keep their places.
std::string deskOf(const VQPokerLevel& level) {
    std::string text;
    for (const auto pile : kAllPiles) {
        for (const VQPokerCard& card : level.GetPokerList(pile)) {
            text += std::to_string(card.GetIndex()) + (card.visible ? " " : "? ");
        }
        text += "| ";
    }
    return text;
}

// layAlmostCleared() is handed only the level, so InitPoker() has to follow to bring the table
// into line with it.
void showAlmostCleared(BasicGame& game) {
    layAlmostCleared(game.level());
    game.table().InitPoker(false);
    game.waitForTable();
}

}  // namespace

TEST(BasicTableInBasicFlavours, AWinningDealIsPlayedIntoTheLeaderboardAndTheStatistics) {
    BasicGame game;
    game.deal("onWinningDeal");
    playRoundOnTable(game);
    waitFor<VQBasicWinLayer>(game);
    // Score and moves are kept now, because TapNewGame replaces the round they belong to.
    const std::string score = labelText("LabelScore");
    const int moves = game.level().move;
    EXPECT_EQ(score, std::to_string(game.level().GetAsBasicLevel()->GetFinalScore()));
    EXPECT_THAT(game.takeSounds(), testing::IsSupersetOf({HasSubstr("collect_score1."), HasSubstr("collect_score3.")}));

    game.choose("TapScore");
    EXPECT_EQ(labelText("Item0/Score"), score);
    EXPECT_EQ(labelText("Item1/Score"), "---");
    game.choose("TapDone");
    game.choose("TapNewGame");
    // An unlocked table does not tell the new round from the finished one, so the round has to be
    // in play before the wait for the table means anything.
    ASSERT_TRUE(game.runUntil([&] { return game.level().isInGame; }));
    game.waitForTable();
    EXPECT_EQ(game.figure("m_pMovesTopLabel"), "Moves: 0");

    game.choose("TapButtonGame");
    game.choose("Statistics");
    // The first deal was given up for the winning one.
    EXPECT_EQ(labelText("m_pGamesPlayed"), "2");
    // One win in two rounds. The deal now on the table is not counted yet, and the one given up
    // added neither score nor moves to the totals.
    EXPECT_EQ(labelText("m_pWinRate"), "50.00%");
    EXPECT_EQ(labelText("m_pTotalScore"), score);
    EXPECT_EQ(labelText("m_pTotalMoves"), std::to_string(moves));
}

TEST(BasicTableInBasicFlavours, ARoundComesBackAfterARestartAndCanBeUndone) {
    const TempDir folder;
    // The first half runs in a process of its own, so the second game can know the round only from
    // the folder. The desks come back as one string, and since deskOf() writes no line breaks,
    // splitting it gives exactly two.
    const auto desks = SplitString(inOwnProcess([&] {
                                       BasicGame game(folder.path());
                                       // Five steps and then one more: the restored round must
                                       // show six moves, and a single undo must lead back to the
                                       // desk after the fifth.
                                       playRoundOnTable(game, 5);
                                       const std::string before = deskOf(game.level());
                                       playRoundOnTable(game, 1);
                                       return before + "\n" + deskOf(game.level());
                                   }),
                                   '\n');
    ASSERT_EQ(desks.size(), 2u);

    BasicGame game(folder.path());
    EXPECT_EQ(deskOf(game.level()), desks[1]);
    EXPECT_EQ(game.figure("m_pMovesTopLabel"), "Moves: 6");
    game.choose("TapButtonUndo");
    EXPECT_EQ(deskOf(game.level()), desks[0]);
}

TEST(BasicTableInBasicFlavours, ReplayDealsTheSameCardsAndNewGameOthers) {
    BasicGame game;
    const std::string first = deskOf(game.level());
    game.tapStock();
    // Without a changed desk, the comparison after the replay would prove nothing.
    ASSERT_NE(deskOf(game.level()), first);
    game.deal("ReplayThisGame");
    EXPECT_EQ(deskOf(game.level()), first);
    game.deal("StartNewGame");
    EXPECT_NE(deskOf(game.level()), first);
    EXPECT_THAT(labelText("m_pDebugLabel"), testing::MatchesRegex("PassRate: [0-9]+%"));
}

TEST(BasicTableInBasicFlavours, TheFirstPressOnlyShowsATipThatAnyTouchCloses) {
    BasicGame game;
    game.tapStock();
    const std::string desk = deskOf(game.level());
    game.chooseOnce("TapButtonUndo");
    EXPECT_THAT(shownTexts(waitFor<VQHelpTextLayer>(game)), Contains("Takes back your last move."));
    // The touch lands on the Undo button, but the tip lies above it and uses the touch up: the
    // desk stays as it was and no operation is reported.
    game.tap(game.bar("Undo"));
    EXPECT_TRUE(isOnTop<VQBasicGameLayer>());
    EXPECT_EQ(deskOf(game.level()), desk);
    EXPECT_THAT(game.server().events("operation"), testing::IsEmpty());

    // The tip has been shown once, so this press goes through to the undo.
    game.chooseOnce("TapButtonUndo");
    EXPECT_NE(deskOf(game.level()), desk);
    EXPECT_EQ(game.server().events("operation", "undo").size(), 1u);
}

TEST(BasicTableInBasicFlavours, VegasScoringAllowsOnePassAndNoWinningDeal) {
    BasicGame game;
    game.toggle("TapVegas");
    // The round in play keeps the scoring it was dealt with. The stake of $52 is charged only by
    // the next deal.
    EXPECT_EQ(game.figure("m_pScoreTopLabel"), "Score: 0");
    game.deal("StartNewGame");
    EXPECT_EQ(game.figure("m_pScoreTopLabel"), "Score: -$52");
    EXPECT_TRUE(isSeen(member("m_pCloseX")));
    EXPECT_FALSE(isSeen(member("m_pCloseO")));

    while (game.level().GetTopCard(VQ_POKER_LIST_CLOSE)) game.tapStock();
    const std::string desk = deskOf(game.level());
    // Clears the sounds of the taps that emptied the stock, so that the one found below comes from
    // the tap on the empty stock.
    game.takeSounds();
    game.tapStock();
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("14_fail")));

    game.choose("TapButtonGame");
    // Were this an ordinary first-press tip, the second press would deal. Under Vegas scoring both
    // presses have to end in a tip, with the desk untouched.
    for (int press = 0; press < 2; ++press) {
        game.chooseOnce("onWinningDeal");
        EXPECT_TRUE(isOnTop<VQHelpTextLayer>());
        game.pressBack();
    }
    EXPECT_EQ(deskOf(game.level()), desk);
}

TEST(BasicTableInBasicFlavours, AWonVegasRoundIsCarriedOverOnce) {
    BasicGame game;
    game.toggle("TapVegas");
    game.toggle("TapVegasAccumulate");
    game.deal("StartNewGame");
    showAlmostCleared(game);
    game.choose("TapButtonAutoComplete");
    waitFor<VQBasicWinLayer>(game);
    // Five dollars for each of the 52 cards make 260, less the stake of 52. The next deal takes
    // its own stake from the carried sum: 208 - 52 = 156.
    EXPECT_EQ(game.figure("m_pScoreTopLabel"), "Score: $208");
    game.choose("TapNewGame");
    ASSERT_TRUE(game.runUntil([&] { return game.level().isInGame; }));
    game.waitForTable();
    EXPECT_EQ(game.figure("m_pScoreTopLabel"), "Score: $156");

    game.choose("TapButtonOption");
    game.choose("TapResetVegasAccumulate");
    game.choose("TapYes");
    game.step();
    // With the carried sum gone, only the stake of the round in play is left.
    EXPECT_EQ(game.figure("m_pScoreTopLabel"), "Score: -$52");
}

TEST(BasicTableInBasicFlavours, TheClockStopsUnderADialogAndHidesWithoutTheTimer) {
    BasicGame game;
    game.run(3);
    game.choose("TapButtonOption");
    // Read with the dialog already open, so an equal figure three seconds later proves that the
    // clock stood still. The time may exceed 3, since it also ran while the dialog was being
    // opened.
    const int seconds = game.level().GetTime();
    EXPECT_GE(seconds, 3);
    game.run(3);
    EXPECT_EQ(game.figure("m_pTimeTopLabel"), SecondsToTimeString(seconds));

    game.choose("TapTimeMode");
    EXPECT_FALSE(isSeen(game.bar("m_pTimeTopLabel")));
    EXPECT_FALSE(isSeen(game.bar("m_pMovesTopLabel")));
    EXPECT_TRUE(isSeen(game.bar("m_pScoreTopLabel")));
}

TEST(BasicTableInBasicFlavours, TheConfigurationCanMoveTheFiguresToTheBottom) {
    BasicGame game;
    Json::Value config = game.runtime().GetDynConfig()->toJSON();
    config["basicLevelInforTop"] = false;
    ASSERT_TRUE(game.runtime().GetDynConfig()->Parse(config));
    // The changed setting is checked on a table shown anew, with the level that was already in
    // play.
    navigator().ShowGameLayer(game.runtime().GetCurrentLevel(), false);
    game.waitForTable();
    EXPECT_FALSE(isSeen(game.bar("m_pScoreTopLabel")));
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"Score: 0", "Moves: 0"}));
    gallery(game, [] {}, {"figures-below"});
}

TEST(BasicTableInBasicFlavours, TheBackKeyClosesOneDialogAtATimeAndThenAsksToQuit) {
    BasicGame game;
    for (const char* button :
         {"TapButtonOption", "TapButtonScore", "TapButtonHelp", "TapButtonInfo", "TapButtonGame"}) {
        game.choose(button);
        ASSERT_FALSE(isOnTop<VQBasicGameLayer>()) << button;
        waitFor(game);
        game.pressBack();
        ASSERT_TRUE(isOnTop<VQBasicGameLayer>()) << button;
    }
    game.pressBack();
    EXPECT_EQ(topLayout(), "ExitLayer.ccbi");
}

TEST(BasicTableInBasic, ATouchOnTheFeltTogglesTheBarAndATurnKeepsItSo) {
    BasicGame game;
    // A point just inside the edge of the bar's background. A tap there belongs to the bar and
    // must not count as one on the felt, which would hide it.
    const engine::Vec2 rimOfBar = game.bar("BarBackground").toWorld({20, 1});
    game.tap(rimOfBar);
    settle(game);
    EXPECT_TRUE(isSeen(game.bar("Undo")));
    game.tap({20, 120});
    settle(game);
    EXPECT_FALSE(isSeen(game.bar("Undo")));

    const std::string desk = deskOf(game.level());
    game.turn();
    game.waitForTable();
    EXPECT_FALSE(isSeen(game.bar("Undo")));
    EXPECT_EQ(deskOf(game.level()), desk);
    EXPECT_FALSE(game.level().isPaused);
    game.choose("TapButtonHideBar");
    settle(game);
    EXPECT_TRUE(isSeen(game.bar("Undo")));
}

TEST(BasicTableInBasic, ATurnClosesATipAndLosesNeitherAWinNorTheNextDeal) {
    BasicGame game;
    game.chooseOnce("TapButtonHint");
    game.turn();
    EXPECT_TRUE(isOnTop<VQBasicGameLayer>());

    showAlmostCleared(game);
    game.choose("TapButtonAutoComplete");
    // Lets the automatic play get under way, so that the turn comes before the win dialog is up.
    game.run(2);
    game.turn();
    waitFor<VQBasicWinLayer>(game);
    game.turn();
    game.choose("TapNewGame");
    game.turn();
    ASSERT_TRUE(game.runUntil([&] { return game.level().isInGame; }));
    game.waitForTable();
    // A move that counts proves that the new deal survived the turn and can be played.
    game.tapStock();
    EXPECT_EQ(game.level().move, 1);
    // Three turns have followed the automatic play, and the win must still be entered just once.
    EXPECT_EQ(game.profile().GetWonRoundNum(), 1);
}

TEST(BasicTableInBasic, TheMenuCannotThrowAWinAwayWhileTheLastCardFlies) {
    BasicGame game;
    // Opening and closing the menu beforehand gets its tip out of the way, so that the later tap
    // would open the menu at once if it were let through.
    game.choose("TapButtonGame");
    game.choose("Done");
    showAlmostCleared(game);
    while (!game.level().IsFinished()) playStep(game, game.level().GenHintStep());
    // A bare tap, since choose() would first wait for the table to be ready and miss the moment
    // when the round is finished but the win dialog has not opened.
    tap(game, "TapButtonGame");
    EXPECT_TRUE(game.table().IsTopDialog());
    waitFor<VQBasicWinLayer>(game);
}
