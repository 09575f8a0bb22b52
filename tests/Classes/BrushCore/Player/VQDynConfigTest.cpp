/*
 * Tests how the dynamic config starts, merges JSON from outside and comes back from disk. Parse
 * and AddConfig feed it, and the getters or the whole JSON show what was kept. The restart test
 * uses two processes that share one folder.
 */
#include <gmock/gmock.h>

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "tests/support/Game.h"
#include "tests/support/Process.h"

namespace {

using testing::ElementsAre;

TEST(VQDynConfigInEveryFlavour, HasItsFlavoursDefaults) {
    const auto config = VQDynConfig::Create();
    EXPECT_EQ(config->GetSpecialBetThreshold(), isGameVersionFairClassic() ? 1500000 : 300000);
    EXPECT_EQ(config->GetBeginnerProtectEnable(), !isBasic());
}

TEST(VQDynConfig, TakesWhatFitsAndSkipsTheRest) {
    test::Game game;
    VQDynConfig& config = *game.runtime().GetDynConfig();
    const Json::Value before = config.toJSON();
    // Each key gets an object, a nested array and a text in turn, so each sees values of a wrong
    // type.
    for (const Json::Value& bad : {ParseJson(R"({"a": [1]})"), ParseJson("[[]]"), Json::Value("text")}) {
        Json::Value everyKey;
        for (const std::string& key : before.getMemberNames()) everyKey[key] = bad;
        everyKey.removeMember("admobParams");  // An array without objects is a way to empty it.
        EXPECT_FALSE(config.Parse(everyKey));
        EXPECT_EQ(config.toJSON(), before) << ToStyledJson(bad);
    }

    config.AddConfig(ParseJson(R"({"AdInterval": 30, "minSolvable": "low", "BetRewardRate": 7,
        "LoginRewardConfig": {"RewardCoolDown": 60}, "admobParams": [{"interval": 5, "count": 2}, 7]})"));
    EXPECT_EQ(config.GetAdInterval(), 30);
    // "low" is no number, so the former 40 stays while the other keys of the same JSON are taken.
    EXPECT_EQ(config.GetMinSolvable(), 40);
    EXPECT_EQ(config.GetBetRewardRate(), 7);
    EXPECT_EQ(config.GetLoginRewardConfig().coolDown, 60);
    // A partial object changes just the members it names.
    EXPECT_EQ(config.GetLoginRewardConfig().upgradeDuration, 604800);
    // The stray 7 in the array is skipped without losing the entry before it.
    EXPECT_THAT(config.GetAdmobUnitsIntervals(), ElementsAre(5));
    EXPECT_THAT(config.GetAdmobUnitsCounts(), ElementsAre(2));
}

TEST(VQDynConfig, TheServersValuesAndTablesSurviveARestart) {
    const test::TempDir folder;
    // A process of its own keeps its statics out of this one, so the values compared below must
    // have come from the folder.
    const std::string stored = test::inOwnProcess([&] {
        test::Game game(folder.path());
        VQDynConfig& config = *game.runtime().GetDynConfig();
        Json::Value json = config.toJSON();
        json["adjustRound"] = 33;
        // Dropping a row makes both tables differ from the built-in ones; otherwise the defaults
        // could pass for stored tables.
        for (const char* table : {"player_level", "bet_list"}) json[table].resize(json[table].size() - 1);
        config.AddConfig(json);
        EXPECT_EQ(config.toJSON(), json);
        return config.toJSONStream();
    });
    test::Game game(folder.path());
    EXPECT_EQ(game.runtime().GetDynConfig()->toJSONStream(), stored);
}

}  // namespace
