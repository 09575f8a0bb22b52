// The classic flavour played from its home screen, by touches alone.

#include <gmock/gmock.h>

#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/View/BonusGames/VQLotteryLayer.h"
#include "Classes/View/BonusGames/VQScratcherLayer.h"
#include "Classes/View/Dialogs/VQRewardedVideoCollectLayer.h"
#include "Classes/View/Dialogs/VQRewardedVideoLayer.h"
#include "Classes/View/Lobby/VQHomeLayer.h"
#include "Classes/View/Lobby/VQUnlockLayer.h"
#include "Classes/View/Quests/VQTaskLayer.h"
#include "Classes/View/Table/VQPokerWinLayer.h"
#include "Classes/View/Table/VQUseItemLayer.h"
#include "tests/support/Counters.h"
#include "tests/support/Home.h"
#include "tests/support/JavaSide.h"
#include "tests/support/Lobby.h"
#include "tests/support/Process.h"
#include "tests/support/Table.h"

namespace test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Ids in the classic theme table.
constexpr int kWheelAtChosenStake = 1;
constexpr int kPractice = 2;
constexpr int kScratcherForGold = 3;

// Waits first because a guarded button ignores taps while its dialog is still opening.
void tapWhenReady(Device& game, const std::string& button) {
    waitFor(game);
    tap(game, button);
}

// Through every notice that follows, until the home screen is at rest.
void returnHome(Game& game) {
    // Each pass lets the game settle before looking at the top. A notice with a collect button is
    // collected, and another is closed, so rewards on the way home are taken and change the
    // profile.
    for (settle(game, 6); !isOnTop<VQHomeLayer>(); settle(game, 6)) {
        waitFor(game);
        tap(game, findButton("onCollect") ? "onCollect" : "onClose");
    }
    expectCountersMatchProfile(game);
}

// Leaves the table at rest with the first stake chosen, ready for a test to play or tap.
void startRoundAtFirstStake(Game& game) {
    reachHome(game);
    enterTheme(game, "Classic", kWheelAtChosenStake);
    chooseStake(game, 1);
    tap(game, "onPlay");
    waitForRest(game);
}

TEST(PlayInClassic, ARoundCompletesAQuestWhichIsClaimedAndGoneAfterMidnight) {
    // The login reply carries two sets of quests. Quest 201 belongs to the first and is claimed
    // below; the second takes over after the refresh.
    Game game(
        [](Server& server) { server.addToReply("api/login", R"({"tasks": [[101, 201, 301], [102, 205, 304]]})"); });
    startRoundAtFirstStake(game);
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("background_classic")));

    winOnTable(game);
    // The win leads to the wheel, then to the win dialog, and the notice of the finished quest
    // follows within three seconds of collecting.
    waitFor<VQLotteryLayer>(game);
    ASSERT_TRUE(game.runUntil([] { return findButton("onContinue") && topDialog().IsCanOperate(); }));
    tap(game, "onContinue");
    waitFor<VQPokerWinLayer>(game);
    tap(game, "onCollect");
    EXPECT_TRUE(game.runUntil([] { return VQCCBDialog::FindCachedDialog("item/Quest_list_claim.ccbi").get(); }, 3));
    returnHome(game);

    EXPECT_TRUE(isSeen(member("m_pTaskOff")));
    tap(game, "onTask");
    waitFor<VQTaskLayer>(game);
    EXPECT_EQ(labelText("m_pTaskItem1/m_pTaskCount"), "52/60");
    EXPECT_EQ(labelText("m_pTaskItem3/m_pTaskCount"), "1/2");
    // The sum is worked out before the claim, which adds the reward to the profile at once.
    const std::int64_t expected = game.profile().GetChips() + game.profile().GetTaskData(201)->reward.chip;
    tap(game, "m_pTaskItem2/m_pClaimNode");
    EXPECT_GE(game.profile().GetChips(), expected);
    EXPECT_TRUE(isSeen(member("m_pTaskItem2/m_pTickNode")));
    returnHome(game);

    const std::int64_t chips = game.profile().GetChips();
    // One second past the refresh time lands on the new day, and the short run lets the game act
    // on it. The new quests start at zero and the change itself pays nothing.
    game.skip(game.runtime().GetTaskLogic()->GetSecondsToRefresh() + 1);
    game.run(1);
    tap(game, "onTask");
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"Play 3 rounds", "0/3", "0/30", "0/200"}));
    EXPECT_EQ(game.profile().GetChips(), chips);
}

TEST(PlayInClassic, AThemeBoughtWithGoldIsPlayedAtItsFixedStake) {
    Game game;
    reachHome(game);
    // Brings the gold to exactly 150, whatever the profile began with. The unlock takes all of it,
    // hence the zero below.
    game.profile().IncreaseGold(150 - game.profile().GetGold());
    const std::int64_t savings = game.profile().GetChips();
    game.profile().DecreaseChips(savings);
    // The profile was changed directly, so the shown values have to be brought into line before
    // the counters are compared.
    navigator().RefreshViewValues();

    enterTheme(game, "Classic", kScratcherForGold);
    tapWhenReady(game, "onUnlock");
    waitFor<VQUnlockLayer>(game);
    returnHome(game);
    EXPECT_EQ(game.profile().GetGold(), 0);

    enterTheme(game, "Classic", kScratcherForGold);
    // The theme is unlocked but its stake cannot be paid without chips, so entering it leads to
    // the shop.
    EXPECT_EQ(topLayout(), "Shop.ccbi");
    game.profile().IncreaseChips(savings);
    navigator().RefreshViewValues();
    returnHome(game);

    enterTheme(game, "Classic", kScratcherForGold);
    waitForRest(game);
    // The theme has a fixed stake of 1000, taken on entry with no stake to choose.
    EXPECT_EQ(game.profile().GetChips(), savings - 1000);
    winOnTable(game);
    waitFor<VQScratcherLayer>(game);
    tap(game, "onScratch");
    ASSERT_TRUE(game.runUntil([] { return findButton("onContinue") && topDialog().IsCanOperate(); }));
    tap(game, "onContinue");
    waitFor<VQPokerWinLayer>(game);
    returnHome(game);
    // Back at home, the tile shows the theme that was played last.
    EXPECT_EQ(frontTile("Classic").GetThemeId(), kScratcherForGold);
}

TEST(PlayInClassic, AVideoInTheItemDialogEarnsGoldForShuffleAll) {
    Game game;
    JavaSide java;
    startRoundAtFirstStake(game);
    const std::int64_t gold = game.profile().GetGold();

    tap(game, "onReShuffle");
    waitFor<VQUseItemLayer>(game);
    tap(game, "onRewardedVideo");
    // The video's outcome comes through the Java side, so its pending work is run before the
    // collect dialog is awaited.
    java.drain();
    waitFor<VQRewardedVideoCollectLayer>(game);
    tap(game, "onCollect");
    EXPECT_GT(game.profile().GetGold(), gold);
    waitFor<VQRewardedVideoLayer>(game);
    tap(game, "onClose");

    // Price and gold are read before buying. Afterwards the profile and the shown gold must both
    // equal this difference.
    const std::int64_t left = game.profile().GetGold() - game.level().GetItemPrice(VQ_MERCHANDISE_SHUFFLE_ALL);
    waitFor<VQUseItemLayer>(game);
    tap(game, "onBuy");
    waitForRest(game);
    EXPECT_EQ(game.profile().GetGold(), left);
    EXPECT_EQ(navigator().GetViewGold(), left);
    EXPECT_THAT(tableFaults(), IsEmpty());

    playRoundOnTable(game, 3);
    // Once cards have been played, the button for shuffling all of them is no longer offered.
    EXPECT_EQ(findButton("onReShuffle"), nullptr);
}

TEST(PlayInClassic, ARoundComesBackAfterARestartAndLeadsHome) {
    const TempDir folder;
    // The first half runs in a process of its own, so nothing in memory reaches the second game.
    // What they share is the folder, and the number of moves comes back as text.
    const std::string moves = inOwnProcess([&] {
        Game game(folder.path());
        reachHome(game);
        enterTheme(game, "Classic", kPractice);
        playRoundOnTable(game, 6);
        return std::to_string(game.level().move);
    });

    Game game(folder.path());
    // No walk through the home screen here: the second game must open straight at the saved table,
    // with the same moves left and the same desk and music.
    waitForRest(game);
    EXPECT_EQ(labelText("m_pLeftMove"), moves);
    EXPECT_EQ(game.level().deskTheme, VQ_DESK_SCHEME_GARDEN);
    EXPECT_THAT(tableFaults(), IsEmpty());
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("background_classic")));

    // Ending a round early asks for confirmation, so a second tap is needed once that dialog is
    // ready.
    tap(game, "onEndGame");
    tapWhenReady(game, "onYes");
    returnHome(game);
    EXPECT_EQ(frontTile("Classic").GetThemeId(), kPractice);
}

}  // namespace
}  // namespace test
