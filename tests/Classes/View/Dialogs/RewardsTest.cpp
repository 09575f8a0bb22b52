// The level-up dialog and the rewarded videos.

#include <gmock/gmock.h>

#include "Classes/Logic/VQLogicRewardLogic.h"
#include "Classes/Logic/VQPlayerLevelLogic.h"
#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "Classes/Tables/VQPlayerLevelTable.h"
#include "Classes/View/Dialogs/VQLevelUpLayer.h"
#include "Classes/View/Dialogs/VQRewardedVideoCollectLayer.h"
#include "Classes/View/Dialogs/VQRewardedVideoLayer.h"
#include "Classes/View/Dialogs/VQShopLayer.h"
#include "Classes/View/Lobby/VQUnlockLayer.h"
#include "Classes/View/Table/VQPokerWinLayer.h"
#include "tests/support/Counters.h"
#include "tests/support/JavaSide.h"
#include "tests/support/Lobby.h"
#include "tests/support/Table.h"

namespace test {
namespace {

// Adds exactly what the steps from level 1 to 2 and from 2 to 3 cost, so a new player ends at
// level 3. The experience goes into the logic first; the second call makes the views take it up,
// which leads to the dialogs.
void gainTwoLevels(Game& game) {
    VQPlayerLevelLogic& levels = *game.runtime().GetPlayerLevelLogic();
    levels.AddExp(levels.GetUpgradeExp(1) + levels.GetUpgradeExp(2));
    navigator().UpdateViewExpAndLevel();
}

// Checks the dialog against the level's row in the table and then collects. The labels are read as
// soon as the wait ends, so the level asked for must be the one showing, and it needs a row in the
// table.
void collectLevel(Game& game, int level) {
    waitFor<VQLevelUpLayer>(game);
    const auto row = game.runtime().GetPlayerLevelTable()->GetEntryByLevel(level);
    EXPECT_EQ(labelText("m_pLevelValue"), std::to_string(level));
    EXPECT_EQ(labelText("m_pChipsValue"), "+" + std::to_string(row->rewardChip));
    EXPECT_EQ(labelText("m_pGemValue"), "+" + std::to_string(row->rewardGold));
    EXPECT_EQ(labelText("m_pLoginChipLabel"), std::to_string(row->loginChip));
    tap(game, "onCollect");
}

TEST(LevelUp, TwoLevelsFromOneRoundShowInTurnAndThenTheThemeThatWasUnlocked) {
    Game game;
    VQPlayerLevelLogic& levels = *game.runtime().GetPlayerLevelLogic();
    // So much experience that any round passes the next two levels.
    game.profile().SetCurrentExp(levels.GetUpgradeExp(1) + levels.GetUpgradeExp(2) - 1);
    startRoundFromLobby(game);
    winOnTable(game);
    waitFor<VQPokerWinLayer>(game);
    tap(game, "onCollect");

    // Keeps hold of this dialog to find out below whether level 3 appears in the same one.
    const engine::Handle<VQLevelUpLayer> dialog = &waitFor<VQLevelUpLayer>(game);
    game.run(2);
    collectLevel(game, 2);
    // Collecting level 2 must not close the dialog while level 3 is waiting; it goes on to the
    // next level instead.
    EXPECT_TRUE(dialog->IsTopDialog());
    collectLevel(game, 3);
    expectCountersMatchProfile(game);

    // The unlocked theme has to wait until both levels are collected.
    waitFor<VQUnlockLayer>(game);
    EXPECT_THAT(shownTexts(), testing::Contains(testing::HasSubstr("Pharaoh")));
    EXPECT_TRUE(game.runtime().isThemeUnlocked(true, VQ_DESK_SCHEME_PHARAOH));
}

TEST(LevelUp, ATurnWhileTheBarGrowsLosesNoLevel) {
    Game game;
    gainTwoLevels(game);
    // The turn follows the gain at once, with no time run in between, so it falls before either
    // level has been shown.
    game.turn();
    collectLevel(game, 2);
    collectLevel(game, 3);
    expectCountersMatchProfile(game);
}

TEST(LevelUp, LevelsGainedOnTheTableAreShownThoughItHasNoBar) {
    Game game;
    startRoundFromLobby(game);
    // The table has no experience bar whose growth could lead to the dialog, so the levels must be
    // announced without it.
    gainTwoLevels(game);
    collectLevel(game, 2);
    collectLevel(game, 3);
    expectCountersMatchProfile(game);
}

TEST(LevelUp, SweptAwayItLeavesTheCountersRightAndTheNextLevelOpensAfresh) {
    Game game;
    gainTwoLevels(game);
    game.run(2);
    ASSERT_TRUE(isOnTop<VQLevelUpLayer>());
    // Removes the dialog without a tap on collect. The counters must still end at the profile's
    // values and not stay at what they showed before the reward.
    navigator().PopAndRemoveTillOne();
    expectCountersMatchProfile(game);

    // Levels 2 and 3 were the ones swept away, so a dialog that kept anything of them would not
    // show 4 here.
    navigator().ShowLevelUp(4);
    collectLevel(game, 4);
    expectCountersMatchProfile(game);
}

TEST(LevelUp, ShowsTheRicherDailyBonusDuringTheUpgradePeriod) {
    Game game;
    // Must come before the dialog opens, which then takes the upgrade columns of the row instead
    // of the loginChip that collectLevel() expects.
    game.runtime().GetRewardLogic()->Upgrade();
    navigator().ShowLevelUp(2);
    const auto row = game.runtime().GetPlayerLevelTable()->GetEntryByLevel(2);
    EXPECT_EQ(labelText("m_pLoginChipLabel"), std::to_string(row->loginChipUpgradeDaily));
    EXPECT_EQ(labelText("m_pLoginGemLabel"), std::to_string(row->loginGoldUpgradeDaily));
}

// Returns the amount that the reward dialog shows.
int watchVideo(Game& game, JavaSide& java) {
    waitFor<VQRewardedVideoLayer>(game);
    tap(game, "onOK");
    // The reward dialog appears only after the answer to the video has been delivered.
    java.drain();
    waitFor<VQRewardedVideoCollectLayer>(game);
    return std::stoi(labelText("m_pNum"));
}

TEST(RewardedVideo, LeavingTheShopOffersOneThatPaysInThatTabsCurrency) {
    Game game;
    JavaSide java;
    for (const bool chips : {true, false}) {
        // Reads the profile afresh at each call, so the same lambda serves before and after the
        // reward.
        const auto balance = [&] { return chips ? game.profile().GetChips() : game.profile().GetGold(); };
        const int64_t before = balance();
        navigator().ShowShop(chips);
        waitFor<VQShopLayer>(game);
        tap(game, "onClose");

        const int shown = watchVideo(game, java);
        EXPECT_GT(shown, 0);
        EXPECT_EQ(isSeen(member("m_pChipNode")), chips);
        EXPECT_NE(isSeen(member("m_pCrystalNode")), chips);
        // Watching alone pays nothing; the amount is credited when it is collected.
        EXPECT_EQ(balance(), before);
        // The position is taken before the first tap, as the button may be gone after it. The
        // second tap lands on the same spot and must not pay again.
        const engine::Vec2 collect = findButton("onCollect")->worldBounds().center();
        game.tap(collect);
        game.tap(collect);
        EXPECT_EQ(balance(), before + shown);
        expectCountersMatchProfile(game);

        // Collecting leads to the next offer, which has to be closed for the second pass to start
        // from the lobby.
        waitFor<VQRewardedVideoLayer>(game);
        tap(game, "onClose");
    }
    // One video in each of the two passes; the offers that were closed do not count.
    EXPECT_EQ(game.profile().GetShowRewardedVideoTimes(), 2);
}

TEST(RewardedVideo, TheDaysLastOneIsNotFollowedByAnotherOffer) {
    Game game;
    JavaSide java;
    navigator().ShowRewardedVideoLayer();
    const int allowed = game.runtime().GetRewardedVideoLogic()->GetRewardedVideoMaxShowTime();
    // Starts at 1 to leave one video over: with 3 allowed, two are counted here and the one
    // watched below is the third.
    for (int i = 1; i < allowed; ++i) game.profile().IncreaseShowRewardedVideoTimes();
    watchVideo(game, java);
    tap(game, "onCollect");
    // Only the bottom dialog is left, so no further offer came after the last video.
    EXPECT_EQ(VQCCBDialog::GetDialogStack().size(), 1u);
}

TEST(RewardedVideo, NoRewardIsLostToASweepOrToASecondVideo) {
    Game game;
    game.runtime().GetRewardedVideoLogic()->SetRewardKind(VQRewardedVideoReward::kChip);
    const int64_t before = game.profile().GetChips();
    // Two rewards are requested in a row, and the second must wait its turn instead of replacing
    // the first.
    navigator().ShowRewardedVideoCollectLayer();
    navigator().ShowRewardedVideoCollectLayer();

    waitFor<VQRewardedVideoCollectLayer>(game);
    const int shown = std::stoi(labelText("m_pNum"));
    // The sweep takes the first reward's dialog away, and the second one then comes up by itself.
    navigator().PopAndRemoveTillOne();
    waitFor<VQRewardedVideoCollectLayer>(game);
    tap(game, "onClose");
    // The swept dialog and the one left through onClose both pay: with 50 shown, the balance grows
    // by 100.
    EXPECT_EQ(game.profile().GetChips(), before + 2 * shown);
    EXPECT_EQ(VQCCBDialog::GetDialogStack().size(), 1u);
}

}  // namespace
}  // namespace test
