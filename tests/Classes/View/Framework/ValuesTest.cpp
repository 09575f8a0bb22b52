/*
 * Checks the amounts the navigator shows, which may lag behind the profile, and the rule for
 * offering the starter pack. Both are driven through the navigator and compared with the profile,
 * with the clock frozen where time matters.
 */
#include <limits>

#include <gtest/gtest.h>

#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "engine/base/Clock.h"
#include "tests/support/Screens.h"

namespace test {
namespace {

TEST(ViewValues, ASumThatOverflowsLeavesNothingOrPassesTheProfileTakesTheProfilesValue) {
    using Limits = std::numeric_limits<std::int64_t>;
    Game game;
    const std::int64_t chips = game.profile().GetChips();
    const std::pair<std::int64_t, std::int64_t> cases[] = {{5, chips - 5},         {11, chips},
                                                           {-chips + 11, 1},       {-chips + 10, chips},
                                                           {Limits::max(), chips}, {Limits::min(), chips}};
    // Each case starts from chips - 10. Adding 5 gives chips - 5, and 11 would pass the profile by
    // one, so its value is shown. Adding 11 - chips leaves 1, which stands, but 10 - chips leaves
    // 0 and falls back to the profile. The largest delta overflows and the smallest gives a
    // negative sum.
    for (const auto& [delta, shown] : cases) {
        navigator().RefreshViewValues();
        navigator().DeltaViewChips(-10);
        navigator().DeltaViewChips(delta);
        EXPECT_EQ(navigator().GetViewChips(), shown) << delta;
    }
}

TEST(ViewValues, OnlyASuccessfulLateLoginRefreshesThem) {
    Game game;
    game.profile().IncreaseGold(7);
    VQGameEvent(VQ_GAME_EVENT_LOGIN_TIMEOUT).Dispatch();
    // The profile has the 7 gold at once, while the shown amount waits for a refresh that a
    // timeout does not bring.
    EXPECT_EQ(navigator().GetViewGold(), game.profile().GetGold() - 7);
    VQGameEvent(VQ_GAME_EVENT_LOGIN_SUCCEEDED).Dispatch();
    EXPECT_EQ(navigator().GetViewGold(), game.profile().GetGold());
}

TEST(OfferRule, EachPlaceOffersOnceInATwoHourWindowThatRecursAfter26Hours) {
    Game game;
    const auto offers = [](VQStarterPackLayer_FromWhere where) { return navigator().canShowStarterPackLayer(where); };
    // Five rounds must be played before this place makes an offer; showing it afterwards starts
    // the window.
    for (int round = 0; round < 5; ++round) {
        EXPECT_FALSE(offers(VQStarterPackLayer_FromSelectMode));
        game.profile().IncreaseRoundCount(true, VQ_NEW_ROUND_NORMAL);
    }
    EXPECT_TRUE(offers(VQStarterPackLayer_FromSelectMode));
    navigator().showStarterPackLayer(VQStarterPackLayer_FromSelectMode);

    const double start = game.profile().getStarterPackStartTime();
    const struct {
        int elapsed;
        bool samePlace, otherPlace;
    } cases[] = {
        {-1, false, false}, {7199, false, true}, {7200, false, false}, {93599, false, false}, {93600, true, true}};
    // The window closes at 2 * 3600 = 7200 seconds and returns at 26 * 3600 = 93600. Asking does
    // not use up an offer, so the other place can be asked repeatedly. The last case leaves the
    // clock where the next showing starts a new window.
    for (const auto& [elapsed, samePlace, otherPlace] : cases) {
        engine::Clock::freeze(start + elapsed);
        EXPECT_EQ(offers(VQStarterPackLayer_FromSelectMode), samePlace) << elapsed;
        EXPECT_EQ(offers(VQStarterPackLayer_FromShortOfChips), otherPlace) << elapsed;
        EXPECT_TRUE(offers(VQStarterPackLayer_FromIcon));
    }
    navigator().showStarterPackLayer(VQStarterPackLayer_FromShortOfGolds);
    EXPECT_EQ(game.profile().getStarterPackStartTime(), start + 93600);

    game.profile().SetIsPaid();
    EXPECT_FALSE(offers(VQStarterPackLayer_FromIcon));
}

}  // namespace
}  // namespace test
