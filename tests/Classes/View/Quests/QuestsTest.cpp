/*
 * Tests the daily quests from the server's reply to the payout: the list, the preview, the chest,
 * what is left over after midnight and the progress toast. QuestGame feeds in two known sets and
 * hides the raw steps, while profile counts stand in for played rounds. Rewards are read before a
 * claim or midnight can change the set, and the sums are compared with the profile. Most payouts
 * end by checking that the counters on screen match it, since the two are updated apart.
 */
#include <gmock/gmock.h>

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/View/Quests/VQTaskHintLayer.h"
#include "Classes/View/Quests/VQTaskLastRewardLayer.h"
#include "Classes/View/Quests/VQTaskLayer.h"
#include "Classes/View/Quests/VQTaskRewardLayer.h"
#include "Classes/View/VQPopupManager.h"
#include "tests/support/Counters.h"
#include "tests/support/Gallery.h"
#include "tests/support/Home.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

constexpr int kCollectCards = 101;   // 60 of them
constexpr int kWinChips = 203;       // 2,000, in Vegas rounds
constexpr int kClearClassic = 301;   // 2 deals
constexpr int kHitMultiplier = 303;  // once
constexpr int kPlenty = 1'000'000;

// The server deals `today`, and then three other quests.
struct QuestGame : test::Game {
    // The sets are put into the replies while the game is being built, before it logs in. Both
    // paths need them, as either reply can deliver the quests. The first list is today's and the
    // second one comes up after midnight.
    explicit QuestGame(const std::string& today = "[101, 203, 301]")
        : Game([&](test::Server& server) {
              for (const char* path : {"api/login", "api/tasks"}) {
                  server.addToReply(path, R"({"tasks": [)" + today + ", [102, 201, 302]]}");
              }
          }) {
        test::reachHome(*this);
        // Far enough that no reward brings the next level.
        profile().SetCurrentLevel(40);
        // Setting the level changes just the profile, so the shown values are brought up to it
        // before a test compares them.
        test::navigator().RefreshViewValues();
        run(1);
    }

    VQTaskLogic& quests() { return *runtime().GetTaskLogic(); }
    void complete(const std::vector<int>& ids) {
        for (const int id : ids) profile().SetTaskTriggerCount(id, kPlenty);
    }
    void openList() {
        test::navigator().ShowTaskLayer();
        test::waitFor<VQTaskLayer>(*this);
    }
    void claimRow(int row) { test::tap(*this, "m_pTaskItem" + std::to_string(row) + "/m_pClaimNode"); }
    // One second past the time left, to land on the far side of the change and not on it.
    void passMidnight() { skip(quests().GetSecondsToRefresh() + 1); }
};

bool sees(const std::string& member) {
    return test::isSeen(test::member(member));
}

// Empty when no toast is up.
std::string toastText(const std::string& member = "m_pTaskName") {
    // The toast is no dialog of the stack, so it is looked up by its layout and its label is
    // searched for inside it.
    const auto toast = VQCCBDialog::FindCachedDialog("item/Quest_list_claim.ccbi");
    return toast ? test::labelText("m_pTaskItem/" + member, *toast) : "";
}

}  // namespace

TEST(QuestsInClassic, RowsShowEachQuestsState) {
    QuestGame game("[101, 203]");
    game.profile().SetTaskTriggerCount(kWinChips, 1500);
    game.openList();

    EXPECT_THAT(test::shownTexts(test::member("m_pTaskItem1")), IsSupersetOf({"Collect 60 cards", "0/60"}));
    // 1500 of 2000 chips, shortened to thousands with one decimal.
    EXPECT_THAT(test::shownTexts(test::member("m_pTaskItem2")), IsSupersetOf({"VEGAS", "1.5K/2.0K"}));
    EXPECT_FALSE(sees("m_pTaskItem1/m_pVegasNode"));
    // A quest without progress shows no bar, and a set of two leaves the third row hidden.
    EXPECT_FALSE(sees("m_pTaskItem1/m_pProgressBar"));
    EXPECT_FALSE(sees("m_pTaskItem3"));
    EXPECT_EQ(test::findButton("onClaim"), nullptr);

    // The skip of 60 seconds has to show on the open list, without opening it again.
    const int left = game.quests().GetSecondsToRefresh();
    game.skip(60);
    EXPECT_EQ(test::labelText("m_pRefreshTime"), SecondsToTimeString(left - 60));
}

TEST(QuestsInClassic, AClaimPaysOnceAndSurvivesATurn) {
    QuestGame game;
    game.complete({kCollectCards});
    const std::int64_t expected = game.profile().GetChips() + game.profile().GetTaskData(kCollectCards)->reward.chip;
    game.openList();

    // The second tap hits the same place after the claim, and the reward must not be paid again.
    const engine::Vec2 button = test::findButton("onClaim")->worldPosition();
    game.tap(button);
    game.tap(button);
    EXPECT_EQ(game.profile().GetChips(), expected);
    test::expectCountersMatchProfile(game);

    game.turn();
    test::waitFor<VQTaskLayer>(game);
    EXPECT_EQ(test::topLayout(), "Quest_w.ccbi");
    // The claim is read back from the rebuilt list: the row is ticked, and one star stands for one
    // claimed quest.
    EXPECT_TRUE(sees("m_pTaskItem1/m_pTickNode"));
    EXPECT_TRUE(sees("m_pStar1"));
    EXPECT_FALSE(sees("m_pStar2"));
}

TEST(QuestsInClassic, ThePreviewKeepsOneAmountSecretAndPaysNothing) {
    QuestGame game;
    const std::int64_t chips = game.profile().GetChips();
    game.openList();
    test::tap(game, "onReward");
    test::waitFor<VQTaskRewardLayer>(game);

    const TASK_REWARD reward = game.quests().GetAllClearReward();
    // Which amount stays secret is up to the quest logic, so both cases are covered: index 0 hides
    // the gems and shows the chips, another index does the reverse.
    const bool hidesGold = game.quests().GetHideIndex() == 0;
    EXPECT_EQ(test::labelText("m_valueGem"), hidesGold ? "+???" : "+" + std::to_string(reward.crystal));
    EXPECT_EQ(test::labelText("m_valueChip"), hidesGold ? "+" + std::to_string(reward.chip) : "+???");
    EXPECT_FALSE(sees("m_pResItem1"));

    game.tap({5, 5});
    test::tap(game, "onOK");
    EXPECT_TRUE(test::isOnTop<VQTaskLayer>());
    EXPECT_EQ(game.profile().GetChips(), chips);
    test::expectCountersMatchProfile(game);
}

TEST(QuestsInClassic, TheLastClaimOpensTheChestEvenAcrossMidnight) {
    QuestGame game;
    game.complete({kCollectCards, kWinChips, kClearClassic});
    // Read now, because midnight replaces the set that this reward belongs to.
    const TASK_REWARD chest = game.quests().GetAllClearReward();
    std::int64_t expected = game.profile().GetChips() + chest.chip;
    for (const auto& [id, quest] : game.profile().GetTaskDataMap()) expected += quest.reward.chip;

    game.openList();
    // The rows are claimed out of order, since the chest must depend on the number of claims and
    // not on the last row.
    for (const int row : {2, 1, 3}) game.claimRow(row);
    // The chest is already paid with the third claim, before its dialog is seen. The dialog just
    // shows the amount, so closing it later must change nothing.
    EXPECT_EQ(game.profile().GetChips(), expected);
    // The day changes between the last claim and the chest's dialog, which still has to come up
    // with the old set's amount.
    game.passMidnight();

    const engine::Handle dialog(&test::waitFor<VQTaskRewardLayer>(game));
    EXPECT_EQ(test::labelText("m_pResItem3/m_pValue"), std::to_string(chest.chip));
    game.tap({5, 5});
    game.tap({5, 5});
    EXPECT_FALSE(dialog->IsInActiveStack());
    EXPECT_EQ(game.profile().GetChips(), expected);
    test::expectCountersMatchProfile(game);
}

TEST(QuestsInClassic, MidnightBringsANewSetAndWhatWasLeftUnclaimed) {
    QuestGame game;
    game.complete({kCollectCards});
    const std::int64_t chips = game.profile().GetChips();
    const std::int64_t left = game.profile().GetTaskData(kCollectCards)->reward.chip;
    game.openList();

    game.passMidnight();
    // The open list changes over by itself to the second set, whose first quest is 102. Nothing in
    // it is done, so there is no button to claim.
    EXPECT_EQ(test::labelText("m_pTaskItem1/m_pTaskName"), "Play 3 rounds");
    EXPECT_EQ(test::findButton("onClaim"), nullptr);

    test::waitFor<VQTaskLastRewardLayer>(game);
    EXPECT_EQ(test::labelText("m_pChipNum"), "+" + NumberWithThousandSep(left));
    test::tap(game, "onCollect");
    EXPECT_EQ(game.profile().GetChips(), chips + left);
    test::expectCountersMatchProfile(game);
}

TEST(QuestsInClassic, ARewardThatIsSweptAwayStillReachesTheCounters) {
    QuestGame game;
    game.complete({kCollectCards});
    game.passMidnight();
    test::waitFor<VQTaskLastRewardLayer>(game);
    // Takes the dialog away without its button, so the part that brings the counters up to the
    // profile cannot depend on the player's tap.
    test::navigator().PopAndRemoveTillOne();
    test::expectCountersMatchProfile(game);

    // The same for the chest. The ids are asked for anew, because the second set is in force by
    // now.
    game.complete(game.quests().GetTaskList());
    game.openList();
    for (int row = 1; row <= 3; ++row) game.claimRow(row);
    test::waitFor<VQTaskRewardLayer>(game);
    test::navigator().PopAndRemoveTillOne();
    test::expectCountersMatchProfile(game);
}

TEST(QuestsInClassic, TheToastShowsEachChangedQuestInTurn) {
    QuestGame game("[203, 206, 303]");
    game.quests().TriggerMinGame(VQ_GAME_MODE_VEGAS, VQ_DESK_SCHEME_VEGAS, VQ_MIN_GAME_WHEEL, 5);
    game.quests().TriggerRoundWonChips(VQ_GAME_MODE_VEGAS, VQ_DESK_SCHEME_VEGAS, 150'000);
    test::navigator().GetPopupManager().ShowTaskProgress();
    // The 150,000 chips won are cut to the quest's target of 2,000.
    EXPECT_EQ(toastText("m_pTaskCount"), "2.0K/2.0K");

    std::vector<std::string> shown;
    // Reads the toast, turns the device while it is up and waits for the next. The order is that
    // of the set and not of the triggers, so the chip quest comes first although it changed last.
    // The fourth reading finds the queue empty.
    for (int i = 0; i < 4; ++i) {
        shown.push_back(toastText());
        game.turn();
        game.run(2.6);
    }
    EXPECT_THAT(shown, ElementsAre("Win 2,000 chips", "Play 3 bonus games", "Hit x5 or more in a bonus game", ""));
}

TEST(QuestGalleryInClassic, List) {
    QuestGame game("[101, 203, 303]");
    game.profile().SetTaskTriggerCount(kWinChips, 1250);
    // Gives one picture with three states: the first row claimed, the second at 1250 of 2000, the
    // third done but not claimed.
    game.complete({kCollectCards, kHitMultiplier});
    game.profile().ClaimTaskReward(kCollectCards);
    test::gallery(game, [] { test::navigator().ShowTaskLayer(); });
}

TEST(QuestGalleryInClassic, Chest) {
    QuestGame game;
    test::gallery(game, [] { test::navigator().ShowTaskClearReward(); });
    test::gallery(game, [] { test::navigator().ShowTaskClear(0); }, {"claim", 0.7});
}

TEST(QuestGalleryInClassic, Notices) {
    QuestGame game;
    test::gallery(game, [] {
        // Made-up amounts go straight into the dialog, which spares the test a midnight with
        // unclaimed quests.
        VQCCBDialog::Push<VQTaskLastRewardLayer>("QuestReward_all.ccbi")->Init({12'500, 31, 400});
    });
    const auto toast = [&] {
        // The toast reports quests that have changed, so there has to be progress before it is
        // asked for.
        game.quests().TriggerRoundWonChips(VQ_GAME_MODE_VEGAS, VQ_DESK_SCHEME_VEGAS, 300);
        test::navigator().GetPopupManager().ShowTaskProgress();
    };
    test::gallery(game, toast, {"quest-toast", 1});
}
