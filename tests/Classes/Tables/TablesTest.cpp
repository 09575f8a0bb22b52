/*
 * Feeds the tables small handwritten rows to pin down how they look things up, clamp, fall back
 * and skip, then tries to replace the real tables with good and bad data. The first part builds
 * each table through Make, so the expected numbers can be traced to the rows next to them. The
 * second part uses the loaded tables and compares their JSON before and after Parse, because a
 * refused replacement must leave the old rows fully in place.
 */
#include <gmock/gmock.h>

#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Logic/VQLanguageLogic.h"
#include "tests/Classes/Tables/ShippedTables.h"

namespace {

using testing::ElementsAre;

// Rows that are turned down are reported as a failure, but the table is still returned. EXPECT is
// needed here, as ASSERT cannot be used in a function that returns a value.
template <typename Table>
Table Make(const char* rows) {
    Table table;
    EXPECT_TRUE(table.ReadJson(ParseJson(rows)));
    return table;
}

// Ids 2 to 4 are left out, so a lookup by id differs from one by position. The last row is the one
// that the special stake is scaled from.
constexpr const char* kStakes = R"([{"Id": 0, "Player_exp": 7}, {"Id": 1, "Bet": 100},
    {"Id": 5, "Bet": 1000, "Chip_for_one_card": 10, "Chip_for_no_bonus": 45, "All_cleared_reward": 500,
     "Wheel_group": 3, "card_group": "rich"}])";

TEST(Stakes, ThePracticeRowAlsoServesTheClassicMode) {
    const auto table = Make<VQBetListVegasTable>(kStakes);
    EXPECT_EQ(table.GetMaxId(), 5);
    EXPECT_EQ(table.GetEntry(3), nullptr);
    EXPECT_TRUE(table.GetEntry(0)->IsPractiseMode());
    EXPECT_TRUE(table.GetClassicModeEntry()->IsClassicMode());
    // The 7 comes from the row with id 0, which has no bet of its own.
    EXPECT_EQ(table.GetClassicModeEntry()->getRewardExp(), 7);
    EXPECT_EQ(table.toJSON().size(), 3U);
}

TEST(Stakes, TheSpecialStakeScalesTheLargestOne) {
    const auto table = Make<VQBetListVegasTable>(kStakes);
    // The first number is the player's chips and the second the least that is needed. One chip too
    // few gives no special stake.
    EXPECT_EQ(table.GetSpecialEntry({299999, 300000, 500}), nullptr);
    const auto special = table.GetSpecialEntry({300000, 300000, 500});
    EXPECT_EQ(special->getId(), VQ_BET_ID_SPECIAL);
    // The bet is 160 times the largest one of 1000, and the rewards per card grow by the same
    // factor: 10 becomes 1600 and 45 becomes 7200. The groups are taken over unchanged.
    EXPECT_EQ(special->getBetCount(), 160000);
    EXPECT_EQ(special->getRewardExp(), 9000);
    EXPECT_EQ(special->getRewardChipsPerCard(), 1600);
    EXPECT_EQ(special->getRewardChipsPerCardNoBonus(), 7200);
    EXPECT_EQ(special->getWheelGroup(), 3);
    EXPECT_EQ(special->getCardGroupName(), "rich");
    EXPECT_EQ(special->GetAsVegasEntry(), special);

    const auto classic = Make<VQBetListClassicTable>(kStakes).GetSpecialEntry({80001, 0, 500});
    EXPECT_EQ(classic->getBetCount(), 80000);
    // Here the bet is 80 times the largest one, so the reward of 500 becomes 40000.
    EXPECT_EQ(classic->getAllClearReward(), 40000);
}

TEST(StakesInEveryFlavour, TheSpecialStakeSurvivesAnyChipsAndRate) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    // With a bet of 1, the factor is as large as the special bet itself. Multiplied by 9000000000
    // it exceeds 64 bits, and the reward must stop at the maximum instead of wrapping around.
    const auto table = Make<VQBetListVegasTable>(R"([{"Id": 1, "Bet": 1, "Chip_for_one_card": 9000000000}])");
    for (const int rate : {500, 0, -1}) {
        const auto special = table.GetSpecialEntry({kMost, 0, rate});
        EXPECT_GT(special->getBetCount(), kMost / 3);
        EXPECT_EQ(special->getRewardChipsPerCard(), kMost);
        EXPECT_THAT(special->getRewardExp(), testing::AnyOf(20000, 17000, 10000));
    }
    // Negative chips give no stake, even though -5 is above the required -10. An empty table and
    // one with just the practice row have nothing to scale.
    EXPECT_EQ(table.GetSpecialEntry({-5, -10, 500}), nullptr);
    EXPECT_EQ(VQBetListVegasTable().GetSpecialEntry({kMost, 0, 500}), nullptr);
    EXPECT_EQ(Make<VQBetListVegasTable>(R"([{"Id": 0}])").GetSpecialEntry({kMost, 0, 500}), nullptr);
}

TEST(WinRates, BandsHoldTheirUpperBoundAndRatesAreClamped) {
    const auto table = Make<VQWinRateTable>(R"([{"Id": 1, "min_win_rate": 0, "max_win_rate": 30},
        {"Id": 2, "min_win_rate": 30, "max_win_rate": 60}, {"Id": 3, "min_win_rate": 70, "max_win_rate": 100}])");
    // 30 is the upper bound of band 1 and the lower bound of band 2, and band 1 gets it. 150 is
    // clamped to 100 and falls into band 3.
    for (const auto& [rate, id] : {std::pair{0, 1}, {30, 1}, {31, 2}, {150, 3}}) {
        EXPECT_EQ(table.GetEntryByRate(rate)->id, id) << rate;
    }
    // 65 lies in the gap between 60 and 70, and no neighbouring band steps in.
    EXPECT_EQ(table.GetEntryByRate(65), nullptr);
}

TEST(GameConfig, MalformedValuesReadAsNothing) {
    const auto table = Make<VQGameConfigTable>(R"([{"key": "rewarded_video_reward_chip_base", "value": 120},
        {"key": "rewarded_video_reward_chip_level", "value": "many"},
        {"key": "rewarded_video_reward_crystal_range", "value": "[5, 15]"},
        {"key": "rewarded_video_count_limit", "value": "{\"1\": 30, \"2\": 60}"},
        {"key": "rewarded_video_reward_sequence", "value": "chip"}])");
    EXPECT_EQ(table.GetRewardedVideoRewardChipBase(), 120);
    EXPECT_EQ(table.GetRewardedVideoRewardChipLevel(), 0);
    EXPECT_EQ(table.GetRewardedVideoRewardCrystalMin(), 0);
    // This value is JSON inside a string, and its text keys become whole numbers.
    EXPECT_EQ(table.GetRewardedVideoMaxShowTimes(), (std::map<int, int>{{1, 30}, {2, 60}}));
    EXPECT_TRUE(table.GetRewardedVideoRewardSequence().empty());
    // The key is absent from the rows, which reads as false.
    EXPECT_FALSE(table.IsNotShowADWhenRewardededVideoFinished());
}

TEST(Themes, TheLobbyListsValidRowsInOrderAndTheClassicTableKeepsAll) {
    constexpr const char* kRows = R"([{"ThemeID": 1, "DeskSchemeType": 0, "Order": 3, "Unlock_lv": 1},
        {"ThemeID": 2, "DeskSchemeType": 1, "Order": 1, "Unlock_lv": 4}, {"ThemeID": 3, "DeskSchemeType": 20},
        {"ThemeID": 4, "DeskSchemeType": 2, "Mode": 1, "Unlock_lv": 4, "Order": 0},
        {"ThemeID": 5, "DeskSchemeType": 5, "Bonus_game": 7}])";
    const auto vegas = Make<VQThemeVegasTable>(kRows);
    // Sorted by Order, theme 2 with 1 comes before theme 1 with 3. Themes 3 and 5 have a scheme or
    // bonus game out of range and are dropped.
    EXPECT_THAT(vegas.GetVegasListInOrder(VQ_VEGAS_THEME_VEGAS), ElementsAre(2, 1));
    EXPECT_THAT(vegas.GetVegasListInOrder(VQ_VEGAS_THEME_LUCKY), ElementsAre(4));
    EXPECT_THAT(vegas.getCanPlayThemeIdsByLevel(3), ElementsAre(1));
    // Themes 2 and 4 both unlock at level 4, and theme 4 comes first by its Order of 0. The
    // classic table below puts theme 2 first.
    EXPECT_EQ(vegas.GetThemeOfUnlockLevel(4).front()->themeId, 4);
    EXPECT_EQ(vegas.getIndexFromDeskSchemeType(VQ_DESK_SCHEME_FROZEN), -1);

    const auto classic = Make<VQThemeClassicTable>(kRows);
    // The classic table keeps such rows and marks the bad field as invalid, so its users must
    // expect these values.
    EXPECT_EQ(classic.GetThemeData(3)->scheme, VQ_DESK_SCHEME_INVALID);
    EXPECT_EQ(classic.GetThemeData(5)->bonusGame, VQ_MIN_GAME_INVALID);
    EXPECT_EQ(classic.GetThemeOfUnlockLevel(4).front()->themeId, 2);
}

TEST(Offers, OtherPlatformsAreSkipped) {
    // Both rows have id 0, so the price shows which one was kept. The dollar sign must be skipped
    // when the price is read.
    const auto packs = Make<VQStarterPackTable>(R"([{"id": 0, "current_prize": "$4.99", "platform": "android"},
        {"id": 0, "current_prize": "$9.99", "platform": "other"}])");
    EXPECT_FLOAT_EQ(packs.getStarterPackEntry(0)->getPriceInDollar(), 4.99F);
    const auto shop = Make<VQShopTable>(R"([{"goods": 1, "platform": "other"}, {"goods": 1, "platform": "android"}])");
    EXPECT_EQ(shop.GetOffers(VQ_SHOP_GOODS_CHIPS).size(), 1U);
}

TEST(Language, AMissingTranslationFallsBackOnEnglish) {
    VQLanguageLogic language;
    // After JSON decoding, the English text holds a backslash and an n as two characters, which
    // the translation turns into a line break. The empty French text counts as missing.
    language.Init(std::make_shared<VQStringTable>(
                      Make<VQStringTable>(R"([{"id": "A", "en": "one\\ntwo", "de": "eins", "fr": ""}])")),
                  nullptr);
    EXPECT_EQ(language.TranslateTID("A", "De"), "eins");
    EXPECT_EQ(language.TranslateTID("A", "Fr"), "one\ntwo");
    // An unknown id has no English text to fall back on and gives an empty string.
    EXPECT_EQ(language.TranslateTID("B", "De"), "");
    EXPECT_TRUE(language.IsLanguageSupport("CHS"));
    EXPECT_FALSE(language.IsLanguageSupport("English"));
}

// Works on the tables whose rows can be replaced while the game runs. Parse takes a whole new list
// of rows or refuses it as a whole.
class Replacement : public test::ShippedTables {
protected:
    // The pointers lead to the fixture's own members and are valid as long as the test runs.
    std::vector<VQSerializableTable*> replaceable() {
        return {&vegasStakes, &classicStakes, &wheel, &cards,       &levels,
                &config,      &scratcher,     &tasks, &taskRewards, &winRates};
    }

    static void expectRefused(VQSerializableTable& table, const Json::Value& rows) {
        // The JSON copy is taken before Parse, so a row that was changed before the refusal shows
        // up as a difference.
        const Json::Value before = table.toJSON();
        EXPECT_FALSE(table.Parse(rows)) << rows;
        EXPECT_EQ(table.toJSON(), before);
    }
};

TEST_F(Replacement, EveryTableTakesWhatItWroteAndIgnoresAnEmptyList) {
    for (VQSerializableTable* table : replaceable()) {
        const Json::Value written = table->toJSON();
        ASSERT_FALSE(written.empty());
        EXPECT_TRUE(table->Parse(written));
        // The return value is left open here; what counts is that an empty list does not clear the
        // table.
        table->Parse(Json::arrayValue);
        EXPECT_EQ(table->toJSON(), written);
    }
}

TEST_F(Replacement, AWrongShapeAnywhereChangesNothing) {
    for (VQSerializableTable* table : replaceable()) {
        for (const char* text : {"null", "7", R"({"a": 1})", "[1, 2]", "[[], []]"})
            expectRefused(*table, ParseJson(text));
        const Json::Value good = table->toJSON();
        const Json::ArrayIndex last = good.size() - 1;
        for (const std::string& key : good[last].getMemberNames()) {
            Json::Value bad = good;
            // The first row is changed as well, and the bad field sits in the last one. A table
            // that stored rows while still reading would already have a different first row when
            // it hits the error.
            bad[0] = good[1];
            bad[last][key] = Json::objectValue;
            expectRefused(*table, bad);
        }
    }
}

TEST_F(Replacement, RowsThatTheGameCouldNotRunOnAreRefused) {
    // Edits a JSON copy of the current rows, so each case has one fault and the table itself stays
    // as it was.
    const auto edited = [](const VQSerializableTable& table, auto edit) {
        Json::Value rows = table.toJSON();
        edit(rows);
        return rows;
    };
    const auto dropLastRow = [](Json::Value& rows) { rows.resize(rows.size() - 1); };
    expectRefused(wheel, edited(wheel, dropLastRow));
    expectRefused(wheel, edited(wheel, [](Json::Value& rows) { rows[3]["Multiplying_factor"] = -1; }));
    expectRefused(scratcher, edited(scratcher, [](Json::Value& rows) { rows[3]["Multiplier"] = -1; }));
    expectRefused(cards, edited(cards, dropLastRow));
    // The row is well formed, but on its own it leaves the other groups without multipliers.
    expectRefused(scratcher, ParseJson(R"([{"GroupID": 2, "Multiplier": 3, "Scale": 1}])"));
    expectRefused(vegasStakes, edited(vegasStakes, [](Json::Value& rows) { rows[1]["Bet"] = -100; }));
    expectRefused(levels, edited(levels, [](Json::Value& rows) { rows[5]["Reward_chip"] = -1; }));
    // A missing field is refused here and not read as 0.
    expectRefused(levels, edited(levels, [](Json::Value& rows) { rows[1].removeMember("Login_gold"); }));
    expectRefused(levels, edited(levels, [](Json::Value& rows) { rows.resize(1); }));
}

TEST_F(Replacement, HeldRowsOutliveTheirTable) {
    const auto level = levels.GetEntryByLevel(60);
    // Two levels are enough for a valid table, while a single one is refused in the test above.
    // The first row may leave out its other fields; the second one gives them all.
    ASSERT_TRUE(levels.Parse(ParseJson(R"([{"Player_level": 1}, {"Player_level": 2, "Upgrade_exp": 9, "Reward_chip": 0,
        "Reward_gold": 0, "Login_chip": 0, "Login_gold": 0, "Login_chip_upgrade": 0, "Login_gold_upgrade": 0}])")));
    EXPECT_EQ(levels.GetMaxLevel(), 2);
    EXPECT_EQ(levels.GetEntryByLevel(60), nullptr);
    // The row was fetched before the table was replaced and must still be readable, so code may
    // hold on to a row across a reload.
    EXPECT_EQ(level->playerLevel, 60);
}

TEST_F(Replacement, AMissingFileDoesNotLoad) {
    EXPECT_FALSE(wheel.Load("absent.json"));
    EXPECT_FALSE(wheel.LoadFile("wheel.json"));
    // Neither failed attempt may empty the table that was loaded before.
    EXPECT_FALSE(wheel.GetGroupFactors(1).empty());
}

}  // namespace
