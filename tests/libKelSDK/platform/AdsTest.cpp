#include <mutex>
#include <thread>
#include <utility>

#include "libKelSDK/core/ads/KelAdController.h"
#include "tests/support/JavaFixture.h"

using namespace testing;
using engine::jni::JavaClass;

namespace {

using Text = const std::string&;

struct Game : KelSDKUtilListener, KelAdListener, KelInterstitialAdListener, KelRewardedVideoListener {
    std::unique_ptr<KelGameOptions> CreateGameOptions() override { return nullptr; }
    KelAdListener* GetAdListener() override { return this; }
    MOCK_METHOD(void, OnAdFinished, (const char*, int, KEL_AD_SHOW_RESULTS), (override));
    MOCK_METHOD(bool, CanShowAdImmediately, (), (override));
    MOCK_METHOD(void, onShowAdSucceeded, (Text, int, Text, const std::vector<int>&), (override));
    MOCK_METHOD(void, onShowAdFailed, (Text, int), (override));
    MOCK_METHOD(void, onTryLoadAd, (Text, Text), (override));
    MOCK_METHOD(void, onLoadAdSucceeded, (Text, Text, int), (override));
    MOCK_METHOD(void, onLoadAdFailed, (Text, Text, Text), (override));
    MOCK_METHOD(void, onRewardedVideoFinished, (), (override));
    MOCK_METHOD(void, onRewardedVideoBegin, (), (override));
    MOCK_METHOD(void, onRewardedVideoEnd, (), (override));
};

constexpr JavaClass kAdManager("com/pondlark/ad/KelAdManager");
constexpr JavaClass kInterstitial("com/quorvo/ad/KelInterstitialAdListener");

using KelAdsBeforeInit = test::JavaFixture;

TEST_F(KelAdsBeforeInit, LetsJavaShowAnAdWhileThereIsNoGameToAsk) {
    EXPECT_EQ(kAdManager.call<bool>("CanShowAdImmediately").value, true);
}

class KelAds : public test::JavaFixture {
protected:
    KelAds() {
        sdk.Init(&game);
        sdk.SetInterstitialAdListener(&game);
        sdk.SetInterstitialAdListener(&tooLate);
    }

    StrictMock<Game> game;
    StrictMock<Game> tooLate;
    InSequence inOrder;
};

using KelAdsThreaded = KelAds;

TEST_F(KelAds, ADesktopHasNoInterstitialReady) {
    for (const auto& [channel, flag] :
         {std::pair{"channel_admob", 2}, {"channel_admob", 1}, {"channel_chartboost", 7}}) {
        EXPECT_CALL(game, OnAdFinished(StrEq(channel), flag, KEL_AD_SHOW_NOT_READY));
        EXPECT_CALL(game, onShowAdFailed(channel, flag));
    }
    sdk.ShowAD(2);
    sdk.ShowADWhenReady(1);
    sdk.ShowCrossPromoteAD(KEL_AD_SHOW_LOCATION_DEFAULT, 7);
}

TEST_F(KelAds, ReportsFailureWithoutAskingJavaWhenNoChannelCanServe) {
    for (const int flag : {1, 2, 3}) {
        EXPECT_CALL(game, OnAdFinished(IsNull(), flag, KEL_AD_SHOW_FAILED));
        EXPECT_CALL(game, onShowAdFailed("channel_invalid", flag));
    }
    java.forgetCalls();
    sdk.SetEnableAD(false);
    sdk.ShowAD(1);
    sdk.SetEnableAD(true);
    sdk.SetChannelWeight("channel_admob", 0);
    sdk.ShowADWhenReady(2);
    sdk.SetCrossPromoteEnabled(false);
    sdk.ShowCrossPromoteAD(KEL_AD_SHOW_LOCATION_DEFAULT, 3);
    EXPECT_THAT(java.calls(), IsEmpty());
}

TEST_F(KelAds, PassesOnWhatJavaReports) {
    EXPECT_CALL(game, onTryLoadAd("🂡", "unit"));
    EXPECT_CALL(game, onLoadAdSucceeded("c", "unit", 12));
    EXPECT_CALL(game, onLoadAdFailed("c", "unit", "why"));
    EXPECT_CALL(game, CanShowAdImmediately()).WillOnce(Return(false));
    EXPECT_CALL(game, onShowAdSucceeded("", 4, "", IsEmpty()));
    kInterstitial.call("nativeTryLoadAd", "🂡", "unit");
    kInterstitial.call("nativeLoadAdSucceeded", "c", "unit", 12);
    kInterstitial.call("nativeLoadAdFailed", "c", "unit", "why");
    EXPECT_EQ(kAdManager.call<bool>("CanShowAdImmediately").value, false);
    const auto shown = engine::jni::findStaticMethod(kInterstitial.name(), "nativeShowAdSucceeded",
                                                     "(Ljava/lang/String;ILjava/lang/String;[I)V")
                           .value();
    shown.env->CallStaticVoidMethod(shown.cls, shown.id, nullptr, 4, nullptr, nullptr);
}

TEST_F(KelAdsThreaded, RegistersChannelsWhileTheGamePicks) {
    std::thread registrar([] {
        for (int i = 0; i < 100; ++i) kAdManager.call("OnRegisterAdChannel", std::to_string(i), 1, false);
    });
    for (int i = 0; i < 2000; ++i) EXPECT_NE(sdk.TryPickAvailableAdChannel(), nullptr);
    registrar.join();
    EXPECT_EQ(sdk.GetAdController()->CalcTotalChannelWeight(), 200);
}

// Notes a video's course under a lock, since ThreadSanitizer cannot see how Java hands work between its threads.
class KelVideoThreaded : public test::JavaFixture, public KelRewardedVideoListener {
protected:
    void onRewardedVideoBegin() override { Note("begin "); }
    void onRewardedVideoFinished() override { Note("reward "); }
    void onRewardedVideoEnd() override { Note("end"); }

    std::string TakeCourse() {
        java.drain();
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_course, "");
    }

private:
    void Note(const char* step) {
        const std::lock_guard lock(m_mutex);
        if (std::this_thread::get_id() != m_glThread) m_course += step;
    }

    const std::thread::id m_glThread = std::this_thread::get_id();
    std::mutex m_mutex;
    std::string m_course;
};

TEST_F(KelVideoThreaded, EveryProviderPlaysItsVideoOnAJavaThread) {
    StrictMock<Game> tooLate;
    sdk.SetRewardedVideoListener(this);
    sdk.SetRewardedVideoListener(&tooLate);
    for (const char* provider : {"applovin", "fyber", "supersonic"}) {
        KelRewardedVideoAbstraction video(provider);
        EXPECT_TRUE(video.isRewardedVideoReady());
        video.showRewardedVideo();
        EXPECT_EQ(TakeCourse(), "begin reward end") << provider;
    }
    EXPECT_EQ(java.calls("RequestFyberRewardedVideo").size(), 1u);
}

TEST_F(KelAds, AVideoIsNeverReadyWithoutAProviderOrItsMethod) {
    java.remove("Native_IsRewardedVideoReady");
    sdk.SetRewardedVideoAbstraction("Fyber");
    sdk.SetRewardedVideoAbstraction("applovin");
    EXPECT_FALSE(sdk.GetRewardedVideoAbstraction()->isRewardedVideoReady());
    EXPECT_FALSE(KelRewardedVideoAbstraction("supersonic").isRewardedVideoReady());
    EXPECT_THAT(log.errors(),
                ElementsAre(EndsWith("incorrect rewarded video provider: Fyber"),
                            "Can not find the function \"Native_IsRewardedVideoReady\" in isRewardedVideoReady"));
}

}  // namespace
