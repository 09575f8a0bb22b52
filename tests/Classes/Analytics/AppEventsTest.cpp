/*
 * Checks what analytics events send and how tracking values get their names. The event tests
 * compare the JSON payload with literal values, while the tracking tests call the naming helpers
 * and take the bet limits from the table of a running test game.
 */
#include <gtest/gtest.h>

#include "Classes/Analytics/VQAppEvents.h"
#include "Classes/Analytics/VQTrackingEvents.h"
#include "Classes/Analytics/VQTrackingHelp.h"
#include "Classes/Tables/VQBetListVegasTable.h"
#include "tests/support/Game.h"

namespace {

TEST(AppEvents, APayloadCarriesTheKeysOfAllItsBases) {
    // The bet of 5'000'000'000 does not fit in 32 bits, so a narrowed field would show up in the
    // payload.
    VQEndLevelAppEvent end(4, 5'000'000'000, 3, 70, "guid");
    end.rewards = 3'000'000'000;
    end.jackpot = 3;
    // Gives 3'000'000'000 * 3 = 9'000'000'000; the product has to be asked for after rewards and
    // jackpot are set.
    end.updateFinalRewards();
    EXPECT_EQ(end.toJSON(), ParseJson(R"({"type": "play_level", "action": "end", "level": 4, "flag": "guid",
        "bet": 5000000000, "draw": 3, "hasChips": 70, "roundCount": -1, "mode": "", "rewards": 3000000000, "jackpot": 3,
        "finalRewards": 9000000000, "score": -1, "solvableCards": -1, "playerLevel": -1, "classic": false,
        "practise": false, "landscape": false, "playTime": -1.0})"));

    end.rewards = INT64_MAX;
    // Three times INT64_MAX must stop at the limit and not wrap.
    end.updateFinalRewards();
    EXPECT_EQ(end.finalRewards, INT64_MAX);
}

TEST(AppEvents, RatiosOfNothingAreZero) {
    const Json::Value idle = VQOneTaskAppEvent({}, 101, 0, 0).toJSON();
    EXPECT_EQ(idle["betRatio"], 0.0);
    EXPECT_EQ(idle["ratio"], 0.0);
    // The expected values match 2 / 8 = 0.25 and 5 / 10 = 0.5.
    const Json::Value busy = VQOneTaskAppEvent({8, 2, 1, 0, 0}, 101, 5, 10).toJSON();
    EXPECT_EQ(busy["betRatio"], 0.25);
    EXPECT_EQ(busy["ratio"], 0.5);
}

TEST(Tracking, NamesThemesAndStakes) {
    EXPECT_EQ(VQUnlockSchemeTrackingEvent(VQ_DESK_SCHEME_HALLOWEEN).getSchemeDescription(), "scheme_halloween");
    EXPECT_EQ(VQUnlockSchemeTrackingEvent(VQ_DESK_SCHEME_INVALID).getSchemeDescription(), "");
    // Of 32 characters the last 31 stay, so the leading "a" goes.
    EXPECT_EQ(VQTrackingHelp::getLenMax32String("a" + std::string(31, 'b')), std::string(31, 'b'));

    test::Game game;
    const int64_t second = game.runtime().GetBetListVegasTable()->GetEntry(2)->getBetCount();
    // An entry's own bet count already belongs to it; one chip less falls to the entry before.
    EXPECT_EQ(VQTrackingHelp::getBetNameByChip(second - 1), "Bet_1");
    EXPECT_EQ(VQTrackingHelp::getBetNameByChip(second), "Bet_2");
    EXPECT_EQ(VQTrackingHelp::getBetNameByChip(INT64_MAX), "Bet_Special");
    EXPECT_EQ(VQTrackingHelp::getCanPlaySchemeNameByLevel("vegas", 1), "Scheme_1_3_4");
}

}  // namespace
