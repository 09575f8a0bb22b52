/*
 * Checks how ad channels are picked by weight and how a slot's configuration changes those
 * weights.
 */
#include <gmock/gmock.h>

#include "libKelSDK/core/KelSDKUtil.h"
#include "libKelSDK/core/ads/KelAdController.h"
#include "libKelSDK/core/ads/KelAdSlotConfig.h"

namespace {

TEST(KelAdController, PicksInProportionToTheWeights) {
    KelAdController ads;
    ads.RegisterAdChannel("rare", 30, false);
    ads.RegisterAdChannel("never", 0, true);
    ads.RegisterAdChannel("common", 70, true);
    // A fixed seed makes the picks repeatable. For 10000 picks at 30 in 100 the standard deviation
    // is about 46, so 200 leaves ample room.
    srand48(1);
    std::map<std::string, int> picks;
    for (int i = 0; i < 10000; ++i) ++picks[ads.RandomPickAdChannel()->name];
    EXPECT_NEAR(picks["rare"], 3000, 200);
    EXPECT_EQ(picks["never"], 0);
    // Weight 0 keeps a channel from being picked at random but not from being found for cross
    // promotion.
    EXPECT_STREQ(ads.GetAdChannelWithCrossPromoteSupported(), "never");
}

TEST(KelAdController, PicksNothingWhenTheWeightsSumToLessThanOne) {
    KelAdController ads;
    ads.RegisterAdChannel("a", 5, false);
    ads.RegisterAdChannel("b", 0, false);
    EXPECT_STREQ(ads.RandomSelectAdChannel(), "a");
    for (const int weight : {-5, -9}) {
        ads.SetAdChannelWeight("b", weight);
        // With b at -5 the sum is 0, at -9 it is -4; a failed pick also clears the earlier choice
        // of a.
        EXPECT_EQ(ads.RandomSelectAdChannel(), nullptr);
        EXPECT_EQ(ads.GetCurrentAdChannel(), nullptr);
    }
}

TEST(KelAdController, RefusesBadNames) {
    KelAdController ads;
    EXPECT_TRUE(ads.RegisterAdChannel("a", 5, false));
    for (const char* name : {"a", "", static_cast<const char*>(nullptr)})
        EXPECT_FALSE(ads.RegisterAdChannel(name, 1, false));
    EXPECT_FALSE(ads.SetAdChannelWeight(nullptr, 1));
    EXPECT_EQ(ads.CalcTotalChannelWeight(), 5);
}

TEST(KelAdSlotConfig, EnablesSlotsByWeightAndAppliesThem) {
    KelAdSlotConfig config;
    // With nothing parsed an unknown slot counts as enabled; once there is a configuration it does
    // not.
    EXPECT_TRUE(config.IsAdSlotEnabled("any"));
    // A weight that is not a number becomes 0, and a slot that is not an object is dropped.
    config.Parse(*KelParseJson(R"({"on": {"x": 4}, "off": {"x": "heavy"}, "bad": 3})"));
    EXPECT_EQ(config.toJSON(), *KelParseJson(R"({"on": {"x": 4}, "off": {"x": 0}})"));
    EXPECT_TRUE(config.IsAdSlotEnabled("on"));
    EXPECT_FALSE(config.IsAdSlotEnabled("off"));
    EXPECT_FALSE(config.IsAdSlotEnabled("bad"));

    // The weights go to the shared controller, so the channel has to be registered there and not
    // in a local one.
    KelAdController& ads = *KelSDKUtil::getInstance()->GetAdController();
    ads.RegisterAdChannel("x", 100, false);
    config.GetAdSlot("on")->ApplyChannelWeights();
    EXPECT_EQ(ads.FindAdChannel("x")->weight, 4);
}

}  // namespace
