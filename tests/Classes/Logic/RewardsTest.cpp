/*
 * Tests of what the player is given: levels, the timed bonus, rewarded videos and the reminders
 * planned from them. Each test runs a whole game, moves its clock with skip and compares the
 * balances with those read at the start. Expected amounts mostly come from the level table through
 * row, so new table values don't break them.
 */
#include <gmock/gmock.h>

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Logic/VQLocalNotificationLogic.h"
#include "Classes/Logic/VQLogicRewardLogic.h"
#include "Classes/Logic/VQPlayerLevelLogic.h"
#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "Classes/Tables/VQGameConfigTable.h"
#include "Classes/Tables/VQPlayerLevelTable.h"
#include "tests/Classes/Logic/EventCounter.h"
#include "tests/support/Game.h"
#include "tests/support/JavaSide.h"

namespace {

using testing::ElementsAre;
using testing::Key;

constexpr int kHour = kSecondsPerHour;

// The game starts at noon, UTC.
class Rewards : public testing::Test {
protected:
    PLAYER_LEVEL_TABLE_ENTRY row(int level) { return *game.runtime().GetPlayerLevelTable()->GetEntryByLevel(level); }

    // Init has to follow the parsing, as the video logic takes its settings from the table there.
    void configureVideos(const char* rows) {
        ASSERT_TRUE(game.runtime().GetGameConfigTable()->Parse(ParseJson(rows)));
        videos.Init();
    }

    // The members below are initialized from the game, so it must be declared first. The last two
    // hold the balances before the test does anything.
    test::Game game;
    VQUserData& profile = game.profile();
    VQPlayerLevelLogic& levels = *game.runtime().GetPlayerLevelLogic();
    VQLogicRewardLogic& bonus = *game.runtime().GetRewardLogic();
    VQRewardedVideoLogic& videos = *game.runtime().GetRewardedVideoLogic();
    const int64_t chips = profile.GetChips();
    const int64_t gold = profile.GetGold();
};

TEST_F(Rewards, TwoLevelsAtOncePayBothAndAreAnnouncedOnce) {
    const test::EventCounter changes(VQ_GAME_EVENT_PLAYER_LEVEL_CHANGED);
    EXPECT_FALSE(levels.AddExp(row(2).upgradeExp - 1));
    // row(n).upgradeExp is the price of reaching level n. The 1 completes level 2, the next amount
    // pays for level 3, and 10 are left over.
    EXPECT_TRUE(levels.AddExp(1 + row(3).upgradeExp + 10));
    EXPECT_EQ(levels.GetCurrentLevel(), 3);
    EXPECT_EQ(levels.GetCurrentExp(), 10);
    EXPECT_EQ(profile.GetChips(), chips + row(2).rewardChip + row(3).rewardChip);
    EXPECT_EQ(profile.GetGold(), gold + row(2).rewardGold + row(3).rewardGold);
    EXPECT_EQ(changes.count, 1);
}

TEST_F(Rewards, OnlyAMilestoneIsReportedToTheSdk) {
    const test::JavaSide java;
    profile.SetCurrentLevel(3);
    ASSERT_TRUE(levels.AddExp(row(4).upgradeExp + row(5).upgradeExp + row(6).upgradeExp));
    // Levels 4, 5 and 6 are reached in one step, and just 5 is reported.
    EXPECT_THAT(java.calls("TrackEventLevel"), ElementsAre(ElementsAre(profile.GetUserID(), "5")));
}

TEST_F(Rewards, ExperienceStopsAtTheHighestLevel) {
    profile.SetCurrentLevel(levels.GetMaxLevel() - 1);
    profile.SetCurrentExp(5);
    // With the 5 already there, the sum doesn't fit in an int, so it must not be formed as one.
    EXPECT_TRUE(levels.AddExp(std::numeric_limits<int>::max()));
    EXPECT_FALSE(levels.AddExp(1000));
    EXPECT_TRUE(levels.IsMaxLevel());
    EXPECT_EQ(levels.GetCurrentExp(), 0);
    EXPECT_EQ(levels.GetUpgradeExp(levels.GetMaxLevel()), -1);
}

TEST_F(Rewards, StoredExperienceBeyondTheNextLevelIsHeldJustBelowIt) {
    profile.SetCurrentExp(row(2).upgradeExp * 3);
    levels.CheckExpOnInit();
    EXPECT_EQ(levels.GetCurrentLevel(), 1);
    // A price of 1000 would leave 990. The player stays at level 1 and isn't given levels by a
    // mere load.
    EXPECT_NEAR(levels.GetCurrentExp(), row(2).upgradeExp * 0.99, 1);
}

TEST_F(Rewards, TheBonusPaysOnceAndReturnsAfterItsCoolDown) {
    ASSERT_TRUE(bonus.ClaimBonus());
    EXPECT_FALSE(bonus.ClaimBonus());
    EXPECT_EQ(profile.GetChips(), chips + row(1).loginChip);
    EXPECT_EQ(profile.GetGold(), gold + row(1).loginGold);
    const Json::Value event = game.server().events("reward").at(0);
    // There was no earlier claim to measure from, which is sent as 0; -1 stands for no upgrade.
    EXPECT_EQ(event["sinceLastTime"].asInt(), 0);
    EXPECT_EQ(event["upgradeLeftDays"].asInt(), -1);

    const test::EventCounter ready(VQ_GAME_EVENT_BONUS_READY);
    EXPECT_EQ(bonus.GetSecondsToNextBonus(), 4 * kHour);
    game.skip(4 * kHour - 1);
    EXPECT_EQ(bonus.GetRewardState(), VQ_REWARD_STATE_COOLDOWN);
    game.skip(1);
    EXPECT_EQ(bonus.GetRewardState(), VQ_REWARD_STATE_CLAIMABLE);
    // One second more must not announce the same bonus again.
    game.skip(1);
    EXPECT_EQ(ready.count, 1);
}

TEST_F(Rewards, AnUpgradePaysTheRicherBonusOnceOnEachOfSevenDays) {
    const test::EventCounter ended(VQ_GAME_EVENT_BONUS_UPGRADE_ENDED);
    ASSERT_TRUE(bonus.Upgrade());
    EXPECT_FALSE(bonus.Upgrade());
    // Each turn lasts 2 + 5 + 17 = 24 hours, so each claim comes at the same time of day.
    for (int daysLeft = 7; daysLeft >= 1; --daysLeft) {
        EXPECT_EQ(bonus.GetUpgradeLeftDay(), daysLeft);
        EXPECT_TRUE(bonus.ClaimBonus());
        game.skip(2 * kHour);
        EXPECT_FALSE(bonus.ClaimBonus());
        game.skip(5 * kHour);
        // Seven hours after the claim the bonus is still closed, although the ordinary wait is
        // four hours. Only on the last day is it open again by then.
        EXPECT_EQ(bonus.GetRewardState(), daysLeft > 1 ? VQ_REWARD_STATE_COOLDOWN : VQ_REWARD_STATE_CLAIMABLE);
        game.skip(17 * kHour);
    }
    EXPECT_EQ(profile.GetChips(), chips + 7 * row(1).loginChipUpgradeDaily);
    EXPECT_FALSE(bonus.IsInUpgradeTime());
    EXPECT_EQ(ended.count, 1);
}

TEST_F(Rewards, VideosAreLimitedByTheDayAndNotOfferedToPayingPlayers) {
    // The value is itself JSON in a string: limits by day number, one video on day 1 and three on
    // day 2.
    configureVideos(R"([{"key": "rewarded_video_count_limit", "value": "{\"1\": 1, \"2\": 3}"},
        {"key": "rewarded_video_reward_chip_base", "value": "100"},
        {"key": "rewarded_video_reward_chip_level", "value": "10"}])");
    ASSERT_TRUE(videos.CanSee());
    videos.SetRewardKind(VQRewardedVideoReward::kChip);
    videos.SetTag("Home");
    videos.GenerateReward();
    videos.GiveReward();
    // The base of 100 and 10 for level 1.
    EXPECT_EQ(profile.GetChips(), chips + 110);
    EXPECT_EQ(game.server().events("rewarded_video", "end").at(0)["tag"].asString(), "Home");
    EXPECT_FALSE(videos.CanSee());

    game.skip(2 * kSecondsPerDay);
    EXPECT_TRUE(videos.CanSee());
    EXPECT_EQ(profile.GetShowRewardedVideoTimes(), 0);
    // The third day has no entry of its own, so the 3 of the last one holds.
    EXPECT_EQ(videos.GetRewardedVideoMaxShowTime(), 3);
    profile.SetIsPaid();
    EXPECT_FALSE(videos.CanSee());
}

TEST_F(Rewards, ASenselessVideoConfigurationPaysNothingNegative) {
    // The range is upside down and the base is negative. Neither may lead to a negative amount or
    // an endless draw.
    configureVideos(R"([{"key": "rewarded_video_reward_crystal_range", "value": "{\"min\": 9, \"max\": 8}"},
        {"key": "rewarded_video_reward_chip_base", "value": "-100"}])");
    EXPECT_FALSE(videos.CanSee());
    std::set<std::pair<std::string, int>> rewards;
    // The kind is drawn at random, so many draws are made for both to turn up. The set folds equal
    // rewards together, and one stray amount would show as an extra entry.
    for (int draw = 0; draw < 64; ++draw) {
        videos.GenerateReward();
        rewards.emplace(videos.GetReward().kind, videos.GetReward().amount);
    }
    EXPECT_THAT(rewards, ElementsAre(testing::Pair("chip", 0), testing::Pair("crystal", 9)));
}

TEST_F(Rewards, RemindersNeverComeAtNight) {
    VQLocalNotificationLogic& reminders = *game.runtime().GetLocalNotificationLogic();
    game.skip(kHour - SecondsSinceLocalMidnight(VQGetCurrentSeconds()) % kHour);  // 13:00
    bonus.ClaimBonus();
    const auto planned = reminders.ScheduleLocalNotifaction();
    // The keys are seconds from now. At 13:00 the bonus is due in 4 hours, at 17:00; 6 and 23
    // hours lead to 19:00 and to noon, and whole days to 13:00.
    EXPECT_THAT(planned, ElementsAre(Key(4 * kHour), Key(6 * kHour), Key(23 * kHour), Key(24 * kHour), Key(48 * kHour),
                                     Key(96 * kHour), Key(192 * kHour), Key(384 * kHour), Key(768 * kHour)));
    EXPECT_THAT(planned.at(4 * kHour), testing::StartsWith("4---Your BONUS"));

    game.skip(8 * kHour);  // 21:00
    bonus.ClaimBonus();
    // The bonus would be ready at 01:00, so nothing is planned for then. 15 and 22 hours lead to
    // 12:00 and 19:00; whole days would lead to 21:00 and are left out.
    EXPECT_THAT(reminders.ScheduleLocalNotifaction(), ElementsAre(Key(15 * kHour), Key(22 * kHour)));
}

}  // namespace
