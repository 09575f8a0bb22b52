/*
 * Checks when the runtime shows an ad, how each request is answered, and what is reported to the
 * server. A request goes through TryShowAd to the Java side, where the show calls are silenced,
 * and the ad stays open until finish() reports its end, which answers the callback. Two tests call
 * the runtime from other threads while the test thread keeps stepping frames.
 */
#include <thread>

#include <gmock/gmock.h>

#include "Classes/Audio/VQAudioManager.h"
#include "Classes/BrushCore/Runtime/VQAdPlacements.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "libKelSDK/core/KelSDKUtil.h"
#include "tests/support/Game.h"
#include "tests/support/JavaSide.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kAdmob = KelConstants::kAdChannelNameAdmob;
constexpr int kWhenReady = 1;
// The same value reaches Java as the second argument of ShowAdByChannel, and finish() passes it
// back to name the kind of ad that ended.
constexpr int kImmediate = 2;

// A player who may see ads, and an ad network that ends an ad only when the test says so.
class AdPacing : public testing::Test {
protected:
    // The calls are silenced before the pending ones are drained, and the opening ad is then
    // closed, because an ad still open would make the first request of a test fail. Forgetting the
    // earlier requests lets at(0) mean the first report of the test itself.
    AdPacing() {
        java.silence("ShowAdByChannel");
        java.silence("ShowAdWhenReady");
        java.drain();
        finish(kWhenReady, KEL_AD_SHOW_SUCCEED);  // The opening ad.
        game.server().forgetRequests();
    }

    void request(bool whenReady = false) {
        // Each answer adds one entry, so results shows the order of the answers and also whether
        // one came twice.
        game.runtime().TryShowAd(whenReady, VQAdPlacement::kEndLevel, [this](bool shown) { results.push_back(shown); });
    }

    void finish(int flag, KEL_AD_SHOW_RESULTS result) {
        game.runtime().OnAdFinished(kAdmob, flag, result);
        game.step();
    }

    void leaveAndReturn() {
        game.enterBackground();
        game.enterForeground();
        game.run(1);
    }

    std::vector<Json::Value> reports(const char* action) { return game.server().events("ad", action); }

    test::Game game{[](test::Server& server) {
        // Sent with the login reply, before the fixture's constructor body runs. The position in
        // admobUnits gives the floorRank reported later: low is second.
        server.addToReply("api/login", R"({"config": {"showAdMinRound": 0, "admobUnits": ["high", "low"]}})");
    }};
    test::JavaSide java;
    std::vector<bool> results;
};

TEST_F(AdPacing, OneAdShowsAtATimeAndEachRequestIsAnsweredOnce) {
    request();
    request();
    // The second request is refused at once while the first is still open, so its false comes
    // before the first one's true.
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(java.calls("ShowAdByChannel"), ElementsAre(ElementsAre(kAdmob, "2")));
    EXPECT_EQ(reports("canNotShowAd").at(0)["reason"], "isShowing");

    game.skip(30);
    finish(kImmediate, KEL_AD_SHOW_SUCCEED);
    // A repeated end of the same ad must not answer the request again.
    finish(kImmediate, KEL_AD_SHOW_SUCCEED);
    EXPECT_THAT(results, ElementsAre(false, true));
    const int shownAt = static_cast<int>(engine::Clock::wallSeconds());
    EXPECT_EQ(game.runtime().GetAdTimer(), shownAt);

    game.run(2);
    request();
    finish(kImmediate, KEL_AD_SHOW_NOT_READY);
    EXPECT_THAT(results, ElementsAre(false, true, false));
    // An ad that was not ready leaves the timer at the last one shown. The interval of about 2
    // reported below therefore counts from that ad, not from a failed try.
    EXPECT_EQ(game.runtime().GetAdTimer(), shownAt);
    EXPECT_EQ(reports("tryShowAd").at(1)["reason"], "end_level");
    EXPECT_NEAR(reports("tryShowAd").at(1)["interval"].asDouble(), 2, 0.05);
}

TEST_F(AdPacing, APayingPlayerSeesNone) {
    game.profile().SetIsPaid();
    request();
    leaveAndReturn();
    // Only the explicit request is answered. The return to the foreground has no callback here and
    // must not try an ad either.
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(reports("tryShowAd"), IsEmpty());
    EXPECT_EQ(reports("canNotShowAd").at(0)["reason"], "userCanNotShow");
}

TEST_F(AdPacing, WithoutAChannelTheRequestFailsInTheNextFrame) {
    KelSDKUtil::getInstance()->SetEnableAD(false);
    request();
    // The failure is not delivered inside TryShowAd, so callers never see their callback run
    // before the call returns.
    EXPECT_THAT(results, IsEmpty());
    game.step();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(reports("showAdFail").at(0)["slot"], "end_level");
}

TEST_F(AdPacing, AReturnBringsAnAdUnlessThePlayerLeftForAnAdOrToRate) {
    request(/*whenReady=*/true);
    game.enterBackground();
    // The ad ends while the game is in the background, so this return belongs to the ad and brings
    // no second one.
    finish(kWhenReady, KEL_AD_SHOW_SUCCEED);
    game.enterForeground();
    game.run(1);
    EXPECT_THAT(results, ElementsAre(true));

    game.runtime().SetTryingRate(true);
    leaveAndReturn();
    EXPECT_THAT(reports("tryShowAd"), SizeIs(1));

    // The rating flag spares a single return; this next one tries an ad again.
    leaveAndReturn();
    ASSERT_THAT(reports("tryShowAd"), SizeIs(2));
    EXPECT_EQ(reports("tryShowAd")[1]["reason"], "foreground");
}

TEST_F(AdPacing, ThreadedReportsReachTheServerFromTheGLThread) {
    VQGameRuntime& runtime = game.runtime();
    std::thread::id answeredOn;
    runtime.TryShowAd(false, VQAdPlacement::kNewLevel, [&](bool) { answeredOn = std::this_thread::get_id(); });
    std::thread network([&] {
        // Each call is made for both channels, yet each action is expected once below, so only one
        // channel's reports may reach the server.
        for (const char* channel : {KelConstants::kAdChannelNameChartboost, kAdmob}) {
            runtime.onTryLoadAd(channel, "high");
            runtime.onLoadAdFailed(channel, "high", "no fill");
            runtime.onLoadAdSucceeded(channel, "low", 3);
            runtime.onShowAdFailed(channel, kImmediate);
            runtime.onShowAdSucceeded(channel, kImmediate, "low", {0, 3, -1, 7});
        }
        runtime.OnAdFinished(kAdmob, kImmediate, KEL_AD_SHOW_SUCCEED);
    });
    // Frames run while the thread is still calling, and one more after the join handles whatever
    // arrived last.
    game.step(20);
    network.join();
    game.step();

    // The ad was finished on the network thread, but the callback must run on the thread that
    // steps the game.
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    std::vector<std::string> actions;
    for (const Json::Value& report : reports("")) actions.push_back(report["action"].asString());
    EXPECT_THAT(actions,
                ElementsAre("tryShowAd", "tryLoadAd", "loadAdFail", "loadAdSuccess", "showAdFail", "showAdSuccess"));
    const Json::Value shown = reports("showAdSuccess").at(0);
    EXPECT_EQ(shown["slot"], "new_level");
    EXPECT_EQ(shown["floorRank"], 2);
    // Matches the two positive entries, 3 and 7, of the list passed to onShowAdSucceeded; 0 and -1
    // do not count.
    EXPECT_EQ(shown["loadedCount"], 2);
}

TEST_F(AdPacing, ThreadedVideoPausesTheGameAndItsEndResumesIt) {
    // With music switched off beforehand, the end of the video must bring the sound back to 1
    // without turning the music on.
    game.settings().SetMusicEnabled(false);
    const engine::Director& director = engine::Director::instance();

    std::thread begin(&VQGameRuntime::onRewardedVideoBegin, &game.runtime());
    game.step(5);
    begin.join();
    game.step();
    EXPECT_TRUE(director.isPaused());
    EXPECT_EQ(VQAudioManager::GetSoundVolume(), 0);

    std::thread end(&VQGameRuntime::onRewardedVideoEnd, &game.runtime());
    game.step(5);
    end.join();
    game.step();
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(director.isAnimating());
    EXPECT_EQ(VQAudioManager::GetSoundVolume(), 1);
    EXPECT_EQ(VQAudioManager::GetMusicVolume(), 0);
}

}  // namespace
