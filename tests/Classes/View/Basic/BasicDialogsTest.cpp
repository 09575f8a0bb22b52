/*
 * Works through the options, statistics, leaderboard and information dialogs of a basic flavour by
 * pressing their buttons, then compares the labels on screen with the settings, the profile and
 * the calls that reach Java. Each test starts a BasicGame of its own and writes rounds or records
 * straight into the profile where a dialog needs some to show. Many buttons open a tip on their
 * first press and act on the second, so the choice between chooseOnce() and choose() decides
 * whether a test sees that tip or passes over it.
 */
#include "tests/Classes/View/Basic/BasicGame.h"
#include "tests/support/JavaSide.h"

using namespace test;

TEST(BasicDialogsInBasicFlavours, EachSwitchChangesItsSettingAfterItsTip) {
    BasicGame game;
    const VQSetting& setting = game.settings();
    // The predicates read the live game, so the same one can be false after the first press and
    // true after the second. Order matters: TapVegasAccumulate is not there until TapVegas has
    // been switched on.
    const std::pair<const char*, std::function<bool()>> switches[] = {
        {"TapDraw3", [&] { return game.level().GetDrawCount() == 3; }},
        {"TapSound", [&] { return !setting.sound; }},
        {"TapTimeMode", [&] { return !setting.timerMode; }},
        {"TapLeftHand", [&] { return member("m_pCardClose", game.table()).position().x < 0; }},
        {"TapAnimSpeed", [&] { return setting.animSpeed == VQSetting::kFastAnimSpeed; }},
        {"TapVegas", [&] { return setting.vegas; }},
        {"TapVegasAccumulate", [&] { return setting.vegasAccumulate; }},
    };
    game.choose("TapButtonOption");
    EXPECT_FALSE(findButton("TapVegasAccumulate"));
    for (const auto& [button, changed] : switches) {
        // choose() would close the tip and press again by itself, which would hide the step
        // checked here.
        game.chooseOnce(button);
        EXPECT_TRUE(isOnTop<VQHelpTextLayer>()) << button;
        game.pressBack();
        EXPECT_FALSE(changed()) << button;
        game.chooseOnce(button);
        EXPECT_TRUE(changed()) << button;
    }
}

TEST(BasicDialogsInBasicFlavours, StatisticsAreRoundedAndResetOnlyOnYes) {
    BasicGame game;
    // Times of 70, 70 and 60 average 66.67 seconds, shown cut off as 00:01:06, while 3, 3 and 2
    // moves average 2.67, shown rounded as 3.
    for (const bool won : {true, true, false}) game.profile().UpdateStatistics(won, 100, won ? 70 : 60, won ? 3 : 2);
    game.choose("TapButtonGame");
    game.choose("Statistics");
    game.choose("onReset");
    EXPECT_THAT(shownTexts(waitFor(game)), testing::Contains("Do you really want to reset your statistics?"));
    game.choose("TapNo");
    EXPECT_EQ(labelText("m_pWinRate"), "66.67%");
    EXPECT_EQ(labelText("m_pAverageTime"), "00:01:06");
    EXPECT_EQ(labelText("m_pAverageMoves"), "3");

    game.choose("onReset");
    game.choose("TapYes");
    EXPECT_EQ(labelText("m_pGamesPlayed"), "0");
    EXPECT_EQ(labelText("m_pWinRate"), "0.00%");
    EXPECT_EQ(labelText("m_pAverageTime"), "00:00:00");
}

TEST(BasicDialogsInBasicFlavours, TheLeaderboardFollowsTheScoring) {
    BasicGame game;
    game.profile().UpdateRecord(false, 900, 100, 90);
    // The lower score goes in first and still has to come second. The 900 was recorded without the
    // Vegas flag, so it must not appear in this list.
    for (const int score : {-25, 208}) game.profile().UpdateRecord(true, score, 100, 90);
    game.toggle("TapVegas");
    game.choose("TapButtonScore");
    EXPECT_EQ(labelText("Item0/Score"), "$208");
    EXPECT_EQ(labelText("Item1/Score"), "-$25");
    EXPECT_EQ(labelText("Item1/Time"), game.profile().GetVegasRecords()[1].recordTime);
    EXPECT_EQ(labelText("Item2/Time"), "--:--");
}

TEST(BasicDialogsInBasicFlavours, TheInformationButtonsLeadOutOfTheGameAfterTheirTips) {
    BasicGame game;
    JavaSide java;
    game.choose("TapButtonInfo");
    EXPECT_EQ(labelText("LabelVersion"), "V" + VQPlatformUtil::GetPackageVersion());
    for (const auto& [button, method] :
         {std::pair{"onMoreGames", "openUrl"}, {"onReview", "rateApp"}, {"onContactUs", "contactUS"}}) {
        game.choose(button);
        // Exactly one call, because the press that opened the tip must not have reached Java.
        EXPECT_EQ(java.calls(method).size(), 1u) << method;
        EXPECT_TRUE(isSeen(topDialog()));
    }
    EXPECT_EQ(game.settings().showedTips.size(), 3u);
}
