/*
 * Tests of the daily quests, from the login reply to the payout. Each test calls start, which
 * builds a game whose login brings the tables and two sets of quest ids, one for today and one for
 * the next day. Rounds, bets and other actions then reach VQTaskLogic through its Trigger methods,
 * and counts shows how far each quest has moved. The later tests cover claiming, the change of
 * sets after midnight and what the server may alter.
 */
#include <optional>

#include <gmock/gmock.h>

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Logic/VQLogicRewardLogic.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/Tables/BetEntry.h"
#include "tests/support/Cards.h"
#include "tests/support/Game.h"
#include "tests/support/Rounds.h"

namespace {

using testing::ElementsAre;

// A quest's id is its type; 12 counts classic rounds only.
constexpr const char* kTables = R"({"config": {
    "task_reward": [{"player_level": 9, "reward_exp": 10, "reward_coin": 100, "reward_crystal": 8,
                     "all_clear_coin_ratio": 10, "all_clear_crystal_ratio": 1}],
    "task": [{"TaskID": 1, "Type": 1, "Param1": 5, "Coin_ratio": 1.5, "EXP_ratio": 1},
             {"TaskID": 2, "Type": 2, "Param1": 52}, {"TaskID": 3, "Type": 3, "Param1": 9},
             {"TaskID": 4, "Type": 4, "Param1": 9, "Param2": 1, "Param3": 1},
             {"TaskID": 5, "Type": 5, "Param1": 99, "Param2": 2}, {"TaskID": 6, "Type": 6, "Param1": 999},
             {"TaskID": 7, "Type": 7, "Param1": 9, "Param2": 5}, {"TaskID": 8, "Type": 8, "Param1": 9, "Param2": 4},
             {"TaskID": 9, "Type": 9, "Param1": 1, "Crystal_ratio": 0.5},
             {"TaskID": 10, "Type": 10, "Param1": 9, "Param2": 3}, {"TaskID": 11, "Type": 11, "Param1": 9},
             {"TaskID": 12, "Type": 9, "Mode": 2, "Param1": 9}]}, "tasks": )";

class QuestsInClassic : public testing::Test {
protected:
    // `sets` is the login reply's [current ids, next ids].
    void start(const std::string& sets) {
        // kTables stops right after the "tasks" key, so the sets and one closing brace complete
        // the JSON. They have to be in the reply before the game is built.
        game.emplace([&](test::Server& server) { server.addToReply("api/login", kTables + sets + "}"); });
    }

    VQTaskLogic& quests() { return *game->runtime().GetTaskLogic(); }

    // The cards are taken by value because the quests want pointers that aren't const. These point
    // into the local copy and end with this call.
    void finishRound(VQPokerList cards, VQGameMode mode = VQ_GAME_MODE_VEGAS,
                     VQDeskSchemeType scheme = VQ_DESK_SCHEME_VEGAS) {
        VQTaskItem::Cards pointers;
        for (VQPokerCard& card : cards) pointers.push_back(&card);
        quests().TriggerRoundCollectCard(mode, scheme, pointers);
    }

    // The counts stand in the order of GetTaskList, which the expectations below rely on.
    std::vector<int64_t> counts() {
        std::vector<int64_t> counts;
        for (const int id : quests().GetTaskList()) counts.push_back(quests().GetTaskItem(id)->GetCurrentCount());
        return counts;
    }

    // Empty until start, so that each test can choose its login reply first.
    std::optional<test::Game> game;
};

TEST_F(QuestsInClassic, RoundsMoveEachKindOfCardQuestInItsOwnWay) {
    start("[[1, 2, 3, 4, 5, 12], []]");
    finishRound(test::cards("AH AD AS 2H"));
    // Quest 1 adds up all cards and quest 2 takes the cards of one round, so both stand at 4.
    // Quest 4 counts red aces: AH and AD make 2.
    EXPECT_THAT(counts(), ElementsAre(4, 4, 0, 2, 0, 0));
    EXPECT_THAT(quests().GetAndClearProgressChanged(), ElementsAre(1, 2, 4));
    finishRound(test::cards("AC 2C"), VQ_GAME_MODE_CLASSIC, VQ_DESK_SCHEME_GARDEN);
    // Quest 1 goes on to 4 + 2 = 6, past its goal of 5. Quest 2 keeps its best round, so 2 cards
    // don't change its 4, and it isn't among the changed ones. Quests 5 and 12 move only now, in
    // the classic garden round.
    EXPECT_THAT(counts(), ElementsAre(6, 4, 0, 2, 2, 1));
    EXPECT_THAT(quests().GetAndClearProgressChanged(), ElementsAre(1, 5, 12));
    finishRound(test::knownDeal());
    // A full deal raises the best round to 52, completes quest 3's first full round and adds two
    // more red aces. Quest 1 stays at 6, as it was already done.
    EXPECT_THAT(counts(), ElementsAre(6, 52, 1, 4, 2, 1));
}

TEST_F(QuestsInClassic, TheOtherKindsCountOnlyWhatMeetsTheirTerms) {
    start("[[6, 7, 8, 10, 11], []]");
    constexpr auto kMode = VQ_GAME_MODE_VEGAS;
    constexpr auto kScheme = VQ_DESK_SCHEME_VEGAS;
    quests().TriggerRoundWonChips(kMode, kScheme, 250);
    // Quest 7 asks for a multiplier of at least 5, so 5 and 20 count and 4 doesn't.
    for (const int multiplier : {4, 5, 20}) quests().TriggerMinGame(kMode, kScheme, VQ_MIN_GAME_WHEEL, multiplier);
    quests().TriggerUseItem(kMode, kScheme, VQ_MERCHANDISE_FREE_CARD);
    quests().TriggerUseItem(kMode, kScheme, VQ_MERCHANDISE_SHUFFLE_ALL);
    // Quest 10 asks for a stake of 3 or more: 3, 4 and the special bet count. The braces turn the
    // enum value into an int, since the list must have one element type.
    for (const int stake : {0, 2, 3, 4, int{VQ_BET_ID_SPECIAL}}) quests().TriggerBet(kScheme, stake);
    game->runtime().GetRewardLogic()->ClaimBonus();
    EXPECT_THAT(counts(), ElementsAre(250, 2, 1, 3, 1));
}

TEST_F(QuestsInClassic, BothKindsOfRoundReportWhatCountsForThem) {
    start("[[2, 6, 7, 8, 10, 12], []]");
    // Enough chips to pay the stake.
    game->profile().IncreaseChips(100000);
    const auto vegas = test::startVegasRound(VQ_MIN_GAME_WHEEL, 3);
    test::layDesk(*vegas, {{6, "2S AS"}});
    test::playRound(*vegas, 2);
    vegas->AfterUseItem(VQ_MERCHANDISE_FREE_CARD, true);
    vegas->EndGame();
    vegas->AcceptMinGameMult(5);
    // Quest 6 counts the chips after the mini game's multiplier, not the bare earnings.
    const int64_t won = 5 * vegas->GetEarnChips();
    EXPECT_THAT(counts(), ElementsAre(2, won, 1, 1, 1, 0));

    const auto classic = test::startClassicRound(VQ_MIN_GAME_WHEEL, 3);
    test::layAlmostCleared(*classic);
    test::playRound(*classic);
    classic->EndGame();
    classic->AcceptMinGameMult(5);
    // The classic round adds neither chips nor a bet, so quests 6 and 10 stay as they were, while
    // quest 12 counts it.
    EXPECT_THAT(counts(), ElementsAre(52, won, 2, 1, 1, 1));
}

TEST_F(QuestsInClassic, RewardsArePaidOnceAndOnlyWhenEarned) {
    // No table row has the id 777, so it is dropped and doesn't stand in the way of the reward for
    // clearing all.
    start("[[1, 9, 777], []]");
    ASSERT_THAT(quests().GetTaskList(), ElementsAre(1, 9));
    const int64_t chips = game->profile().GetChips();
    const int64_t gold = game->profile().GetGold();
    EXPECT_FALSE(quests().GetTaskItem(1)->Claim());
    EXPECT_FALSE(quests().HasCanClaimTask());

    finishRound(test::knownDeal());
    EXPECT_TRUE(quests().HasCanClaimTask());
    for (const int id : {1, 9}) {
        // In both turns at least one reward is still to be claimed, so the one for clearing all is
        // refused.
        EXPECT_FALSE(quests().ClaimAllClearReward());
        EXPECT_TRUE(quests().GetTaskItem(id)->Claim());
        EXPECT_FALSE(quests().GetTaskItem(id)->Claim());
    }
    EXPECT_TRUE(quests().ClaimAllClearReward());
    EXPECT_FALSE(quests().ClaimAllClearReward());
    game->skip(kSecondsPerDay);
    // Everything was claimed, so the change of day has nothing to keep.
    EXPECT_TRUE(game->profile().GetTaskData().GetLastReward().IsEmpty());
    // Quest 1 pays 100 * 1.5 = 150 coins, and clearing all pays 100 * 10 = 1000.
    EXPECT_EQ(game->profile().GetChips(), chips + 150 + 1000);
    // Quest 9 pays 8 * 0.5 = 4 crystals, and clearing all pays 8 * 1 = 8.
    EXPECT_EQ(game->profile().GetGold(), gold + 4 + 8);
    EXPECT_EQ(game->profile().GetCurrentExp(), 10);
}

TEST_F(QuestsInClassic, WhatWasEarnedButNotTakenByMidnightIsKept) {
    start("[[1, 9], [2, 3]]");
    finishRound(test::knownDeal());
    quests().GetTaskItem(9)->Claim();
    const auto held = quests().GetTaskItem(1);
    // The game starts at noon and the sets change about 20 seconds after midnight.
    EXPECT_NEAR(quests().GetSecondsToRefresh(), 12 * kSecondsPerHour + 20, 2);
    game->skip(quests().GetSecondsToRefresh());
    // At zero seconds the old set still stands; it takes one more second to change.
    EXPECT_THAT(quests().GetTaskList(), ElementsAre(1, 9));
    game->skip(1);
    EXPECT_THAT(quests().GetTaskList(), ElementsAre(2, 3));
    // The reward of quest 1 has moved to the kept one by now, so a claim through the old item
    // would pay it twice.
    EXPECT_FALSE(held->Claim());

    const int64_t chips = game->profile().GetChips();
    // Both quests were done, so the reward for clearing all is kept too, although quest 1 was
    // never claimed. Quest 9 was paid before and isn't included.
    EXPECT_EQ(quests().GetAndClaimLastReward().chip, 150 + 1000);
    EXPECT_TRUE(quests().GetAndClaimLastReward().IsEmpty());
    EXPECT_EQ(game->profile().GetChips(), chips + 150 + 1000);
}

TEST_F(QuestsInClassic, WithoutANextSetTheServerIsAskedOnce) {
    start("[[1], []]");
    game->server().answerWith("api/tasks", "down");
    game->skip(kSecondsPerDay);
    // The failed request must not be repeated on each of these steps.
    game->step(10);
    EXPECT_FALSE(quests().HasTask());
    EXPECT_EQ(game->server().requests("api/tasks").size(), 1U);
}

TEST_F(QuestsInClassic, ARunningSetSurvivesTheServerAndItsOwnSavedForm) {
    start("[[1, 9], []]");
    finishRound(test::cards("AH AD"));
    // In turn a valid pair of sets, nothing, a pair with its second half missing, and values of
    // the wrong types.
    for (const char* reply : {"[[2], [3]]", "null", "[[2]]", R"([["x"], 5])"}) {
        game->profile().RefreshServerTask(ParseJson(reply));
    }
    const Json::Value saved = game->profile().GetTaskData().toJSON();
    // The profile reads back its own JSON, and its quests must come out the same as they went in.
    ASSERT_TRUE(game->profile().Parse(game->profile().toJSON()));
    EXPECT_TRUE(game->profile().GetTaskData().toJSON() == saved);
    EXPECT_THAT(counts(), ElementsAre(2, 1));
    EXPECT_EQ(quests().GetTaskItem(1)->GetTaskReward().chip, 150);
}

using Quests = QuestsInClassic;

TEST_F(Quests, DoNotMoveInAFlavourWithoutThem) {
    start("null");
    game->profile().RefreshServerTask(ParseJson("[[1], []]"));
    finishRound(test::cards("AH"));
    // The quest is listed, but the card that would bring it to 1 doesn't count.
    EXPECT_THAT(counts(), ElementsAre(0));
}

}  // namespace
