/*
 * Tests the player's profile: its JSON, its versions, its counters and limits, and its way to disk
 * and server. The fixture's tests work on a profile over a store in memory with a frozen clock.
 * The saving tests run a whole test game and read the real file once the disk thread is done. Most
 * checks compare the JSON before and after, so a partly applied change shows.
 */
#include <gmock/gmock.h>

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/BrushCore/Storage/DiskThread.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "engine/base/Clock.h"
#include "engine/platform/Files.h"
#include "tests/Classes/BrushCore/Player/RecordingStore.h"
#include "tests/support/Game.h"

namespace {

constexpr int kNow = 1700000000;
constexpr int64_t kMost = std::numeric_limits<int64_t>::max();

class VQUserDataTest : public testing::Test {
protected:
    VQUserDataTest() {
        // The members exist before this body runs, but Init comes after the freeze, so the first
        // login gets kNow.
        engine::Clock::freeze(kNow);
        // Gives Init a stored profile to read, not an empty text.
        m_store.text = m_profile->toJSONStream();
        m_profile->Init(&m_store);
    }

    // The profile's own JSON with the members of `changes` in place of its own.
    Json::Value Edited(const std::string& changes) const {
        Json::Value json = m_profile->toJSON();
        const Json::Value members = ParseJson(changes);
        // Replaces a whole member and does not merge: an edited "tasks" holds nothing but what
        // `changes` gives.
        for (const std::string& key : members.getMemberNames()) json[key] = members[key];
        return json;
    }

    // Declared before the profile, so it is destroyed after it; the profile was given its address.
    test::RecordingStore m_store;
    std::shared_ptr<VQUserData> m_profile = VQUserData::Create();
};

TEST(VQUserDataInEveryFlavour, StartsWithItsFlavoursChips) {
    EXPECT_EQ(VQUserData::Create()->GetChips(), isGameVersionFairClassic() ? 5000 : 1000);
}

TEST_F(VQUserDataTest, EveryKeySurvivesARestart) {
    Json::Value json = m_profile->toJSON();
    // A new key changes this count, a reminder to check that the loop below covers its type.
    EXPECT_EQ(json.size(), 52);
    // Whole numbers and array entries count up from 2, so two keys that were mixed up would not
    // match by chance.
    int number = 1;
    for (Json::Value& value : json) {
        if (value.isBool()) value = !value.asBool();
        if (value.isString()) value = "20240131";
        if (value.isArray()) value.append(++number);
        if (value.isNumeric()) value = value.type() == Json::realValue ? Json::Value(0.5) : ++number;
    }
    // The loop leaves objects as they are, so these two are changed by hand.
    json["vegasRecords"] = ParseJson(R"({"records": [{"score": 9, "moves": 8, "seconds": 7, "recordTime": "then"}]})");
    json["tasks"]["ExpireTime"] = 77;
    ASSERT_TRUE(m_profile->Parse(json));

    const auto restarted = VQUserData::Create();
    restarted->Init(&m_store);
    EXPECT_EQ(restarted->toJSONStream(), ToStyledJson(json));
}

TEST_F(VQUserDataTest, StoresOnlyWhatChangedAndRetriesAFailedWrite) {
    EXPECT_EQ(m_profile->GetFirstLoginTime(), kNow);
    m_profile->OnDataUpdated();
    // The one write comes from Init; OnDataUpdated adds none while nothing has changed.
    EXPECT_EQ(m_store.writes, 1);

    // The store refuses the write of the new group. The next OnDataUpdated has to store it
    // although nothing changed in between, so a failed write must not count as stored.
    m_store.works = false;
    m_profile->SetGroup(3);
    m_store.works = true;
    m_profile->OnDataUpdated();
    EXPECT_EQ(ParseJson(m_store.text)["group"], 3);

    m_profile->increaseNumberOfLogin();
    EXPECT_EQ(ParseJson(m_store.text)["numberOfLogin"], 1);
    EXPECT_EQ(m_profile->GetDataVersion(), 1);
}

TEST_F(VQUserDataTest, TakesACopyUnlessItIsOlder) {
    ASSERT_TRUE(m_profile->Parse(Edited(R"({"dataVersion": 8, "rewardClaimTime": 123})")));
    // An older copy is no error: Parse returns true but takes nothing, so gold is still 100.
    EXPECT_TRUE(m_profile->Parse(Edited(R"({"dataVersion": 7, "gold": 1})")));
    EXPECT_EQ(m_profile->GetGold(), 100);
    // An equal version is taken. This JSON is not filled up by Edited, so missing chips become 0,
    // while the missing claim time keeps its 123.
    EXPECT_TRUE(m_profile->Parse(ParseJson(R"({"dataVersion": 8, "gold": 2, "firstTimeProfit": 1})")));
    EXPECT_EQ(m_profile->GetGold(), 2);
    EXPECT_TRUE(m_profile->IsFirstTimeProfit());
    EXPECT_EQ(m_profile->GetChips(), 0);
    EXPECT_EQ(m_profile->GetRewardClaimTime(), 123);
}

TEST_F(VQUserDataTest, ACopysQuestsAreNotMixedWithTheOldOnes) {
    ASSERT_TRUE(m_profile->Parse(Edited(R"({"tasks": {"LastChip": 500, "Tasks": [{"Id": 101}]}})")));
    // Names neither a last reward nor a quest, so whatever the first copy left would show below.
    ASSERT_TRUE(m_profile->Parse(Edited(R"({"tasks": {"ExpireTime": 5}})")));
    EXPECT_EQ(m_profile->GetTaskExpireTime(), 5);
    EXPECT_TRUE(m_profile->GetTaskData().GetLastReward().IsEmpty());
    EXPECT_EQ(m_profile->GetTaskData(101), nullptr);
}

TEST_F(VQUserDataTest, RefusesABadCopyWhole) {
    const std::string before = m_profile->toJSONStream();
    // The cases cover wrong types, a number of 2^32 that is too big for 32 bits, a level below 1
    // and errors deep inside lists. In the longer "tasks" case a valid ExpireTime precedes the bad
    // quest.
    for (const char* bad :
         {R"("currentChips": "many")", R"("currentExp": 4294967296)", R"("currentLevel": 0)",
          R"("records": {"records": [7]})", R"("ratedVersions": [[]])", R"("tasks": 3)",
          R"("tasks": {"ExpireTime": 5, "Tasks": [{"Id": {}}]})", R"("dataVersion": null)", R"("dataVersion": -1)"}) {
        // The valid gold in front must not be taken when a later member is refused.
        EXPECT_FALSE(m_profile->Parse(Edited(std::string(R"({"gold": 1, )") + bad + "}"))) << bad;
    }
    for (const char* bad : {"null", "[]", "7", "{}"}) EXPECT_FALSE(m_profile->Parse(ParseJson(bad))) << bad;
    EXPECT_EQ(m_profile->toJSONStream(), before);
    EXPECT_EQ(m_store.text, before);
}

// A decrease has no floor, so what the game stored may hold a debt.
TEST_F(VQUserDataTest, ABalanceBelowZeroSurvivesARestart) {
    ASSERT_TRUE(m_profile->Parse(Edited(R"({"dataVersion": 3, "currentChips": -5, "gold": -1})")));
    const auto restarted = VQUserData::Create();
    restarted->Init(&m_store);
    EXPECT_EQ(restarted->GetChips(), -5);
    EXPECT_EQ(restarted->GetGold(), -1);
}

TEST_F(VQUserDataTest, KeepsTheNineBestRecordsWithTheEarlierOfEqualsFirst) {
    // Ten scores from 10 to 100 go into nine places, so 10 drops out.
    for (int score = 10; score <= 100; score += 10) m_profile->UpdateRecord(false, score, 0, 1);
    // The second 60 pushes out 20 and lands behind the first, at index 5, where its 2 moves
    // identify it.
    m_profile->UpdateRecord(false, 60, 0, 2);
    // The flag sends this one to the Vegas records, so it does not appear in the list checked
    // next.
    m_profile->UpdateRecord(true, -52, 0, 0);
    std::vector<int64_t> scores;
    for (const RECORD& record : m_profile->GetRecords()) scores.push_back(record.score);
    ASSERT_THAT(scores, testing::ElementsAre(100, 90, 80, 70, 60, 60, 50, 40, 30));
    EXPECT_EQ(m_profile->GetRecords()[5].moves, 2);
    EXPECT_EQ(m_profile->GetRecords()[5].recordTime, GetDateTimeStr(kNow));
    EXPECT_EQ(m_profile->GetVegasRecords().size(), 1);
}

TEST_F(VQUserDataTest, CountsRoundsByKind) {
    // True marks a bet round. Three of the five rounds are such, and replays are counted apart for
    // each side: two with a bet and one without.
    m_profile->IncreaseRoundCount(true, VQ_NEW_ROUND_NORMAL);
    m_profile->IncreaseRoundCount(true, VQ_NEW_ROUND_REPLAY);
    m_profile->IncreaseRoundCount(true, VQ_NEW_ROUND_REPLAY);
    m_profile->IncreaseRoundCount(false, VQ_NEW_ROUND_REPLAY);
    m_profile->IncreaseRoundCount(false, VQ_NEW_ROUND_WINNING_DEAL);
    EXPECT_EQ(m_profile->GetNewRoundCount(), 5);
    EXPECT_EQ(m_profile->GetBetRoundCount(), 3);
    EXPECT_EQ(m_profile->GetVegasReplayRoundCount(), 2);
    EXPECT_EQ(m_profile->GetClassicReplayRoundCount(), 1);
    EXPECT_EQ(m_profile->GetWinningDealRoundCount(), 1);
}

TEST_F(VQUserDataTest, CountersAtTheirLimitsDoNotOverflow) {
    ASSERT_TRUE(m_profile->Parse(Edited(R"({"dataVersion": 9223372036854775807, "totalScore": 2147483647,
        "numberOfLogin": 9223372036854775807, "numberOfLoginWithoutNetworkConnection": 5})")));
    // Adding 10 to a total of 2147483647 leaves it there, and the data version stays at its limit
    // too.
    m_profile->UpdateStatistics(true, 10, 0, 0);
    m_profile->increaseNumberOfLogin();
    EXPECT_EQ(m_profile->GetDataVersion(), kMost);
    EXPECT_EQ(m_profile->GetTotalScore(), 2147483647);
    // Unlike the total, the login count starts again at 1, and the count of logins without a
    // network goes back to 0 with it.
    EXPECT_EQ(m_profile->GetNumberOfLogin(), 1);
    EXPECT_EQ(m_profile->GetNumberOfLoginWithoutNetworkConnection(), 0);
}

TEST_F(VQUserDataTest, PromptsComeBackAfterARefusalButNotAfterRating) {
    m_profile->DenyRate();
    m_profile->DenyUpdate();
    // Sets the clock to `seconds` after the refusals; the pair holds the update prompt first, then
    // the rating prompt.
    const auto prompts = [&](int seconds) {
        engine::Clock::freeze(kNow + seconds);
        return std::pair(m_profile->CanShowUpdate(), m_profile->CanRate());
    };
    // Both waits include their last second: the update prompt returns at exactly 43200, the rating
    // prompt at 259200.
    EXPECT_EQ(prompts(43199), std::pair(false, false));
    EXPECT_EQ(prompts(43200), std::pair(true, false));
    EXPECT_EQ(prompts(259199), std::pair(true, false));
    EXPECT_EQ(prompts(259200), std::pair(true, true));
    m_profile->DoTryRate();
    // The wait is already over at this time, so it is the rating that keeps the prompt away.
    EXPECT_FALSE(m_profile->CanRate());
}

TEST_F(VQUserDataTest, ANegativeIncreaseIsFatal) {
    // This style runs the test binary anew for the death test and does not just fork, which
    // matters when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(m_profile->IncreaseGold(-1), "greater than or equal to zero");
}

Json::Value SaveFile() {
    // Waits for the disk thread first, since a read right after a save could otherwise see the old
    // file.
    DiskThread::Drain();
    return ParseJson(engine::Files::read(VQUserData::GetFilePath()).value_or(""));
}

TEST(VQUserDataSaving, AChangeOfCurrencyIsSavedAndUploadedUnderTheVersionBeforeIt) {
    test::Game game;
    VQUserData& profile = game.profile();
    const int64_t version = profile.GetDataVersion();
    const int64_t gold = profile.GetGold();
    profile.IncreaseGold(5);
    EXPECT_EQ(profile.GetDataVersion(), version + 1);
    EXPECT_EQ(SaveFile()["gold"], gold + 5);
    // The file carries the version from before the change, while the profile in memory is already
    // one ahead.
    EXPECT_EQ(SaveFile()["dataVersion"], version);
    const auto uploads = game.server().requests("api/user/save");
    // An assertion that ends the test, because back() on an empty list is undefined.
    ASSERT_FALSE(uploads.empty());
    EXPECT_EQ(uploads.back()["data"], SaveFile());

    const auto loaded = VQUserData::Create();
    EXPECT_TRUE(loaded->Load());
    EXPECT_EQ(loaded->GetGold(), gold + 5);

    // The sum would pass the 64-bit limit and stops there.
    profile.IncreaseChips(kMost);
    EXPECT_EQ(profile.GetChips(), kMost);
    // Takes one more than the gold + 5 on hand, which leaves -1.
    profile.DecreaseGold(gold + 6);
    EXPECT_EQ(profile.GetGold(), -1);
}

TEST(VQUserDataSaving, AFullDiskLeavesTheOldFile) {
    test::Game game;
    ASSERT_TRUE(game.profile().Save());
    const Json::Value saved = SaveFile();

    // A short profile fails when it is flushed, a long one while it is written.
    for (const size_t length : {10, 100000}) {
        game.profile().SetShowRewardedVideoDate(std::string(length, 'x'));
        // A save goes first to the ".new" file. Linking that to /dev/full makes its writes fail as
        // on a full disk, so the real file must stay untouched.
        std::filesystem::create_symlink("/dev/full", VQUserData::GetFilePath() + ".new");
        game.profile().Save();
        // SaveFile also drains the disk thread, so the failing write is over before the link is
        // removed.
        EXPECT_EQ(SaveFile(), saved);
        // Clears the path for the next round, whose create_symlink would throw if it were taken,
        // and for the last save, which has to succeed.
        std::filesystem::remove(VQUserData::GetFilePath() + ".new");
    }
    game.profile().Save();
    // The value set during the failures was kept in memory and gets to disk with the next save.
    EXPECT_EQ(SaveFile()["ShowRewardedVideoDate"], std::string(100000, 'x'));
}

}  // namespace
