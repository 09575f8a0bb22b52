#include <fstream>

#include "engine/base/Clock.h"
#include "libKelSDK/core/KelJson.h"
#include "libKelSDK/core/KelLantern.h"
#include "libKelSDK/core/KelPlatformUtilEmpty.h"
#include "libKelSDK/core/analytics/KelBIAnalytics.h"
#include "libKelSDK/core/crypto/KelCrypto.h"
#include "libKelSDK/core/file/KelFileManager.h"
#include "libKelSDK/platform/android/KelJNIHelper.h"
#include "libKelSDK/platform/android/KelJniCaches.h"
#include "tests/support/JavaFixture.h"

using namespace testing;

namespace {

using KelPlatform = test::JavaFixture;

static_assert(!std::is_abstract_v<KelPlatformUtilEmpty>, "the empty platform must keep up with the interface");

TEST_F(KelPlatform, AsksJavaForEachDeviceFactOrFallsBack) {
    const struct {
        std::string (KelSDKUtil::*get)() const;
        const char* method;
        const char* fallback;
    } facts[] = {
        {&KelSDKUtil::GetDeviceModel, "getDeviceModel", "Unknown device"},
        {&KelSDKUtil::GetOSType, "getOsType", "Unknown OS type"},
        {&KelSDKUtil::GetOSVersion, "getOsVersion", "Unknown OS version"},
        {&KelSDKUtil::GetLanguage, "getLanguage", "Unknown language"},
        {&KelSDKUtil::GetDeviceCode, "getDeviceCode", "Unknown device code"},
        {&KelSDKUtil::GetPackageName, "getPackageName", "Unknown package name"},
        {&KelSDKUtil::GenerateGUID, "generateGuid", "Unknown GUID"},
        {&KelSDKUtil::GetAndroidId, "getAndroidId", "Unknown android id"},
        {&KelSDKUtil::GetIP, "getIp", "Unknown ip"},
        {&KelSDKUtil::GetRegion, "getRegion", "Unknown region"},
        {&KelSDKUtil::GetGaid, "getGaid", "Unknown gaid"},
    };
    for (const auto& [get, method, fallback] : facts) {
        EXPECT_NE((sdk.*get)(), fallback);
        java.answer(method, nullptr);
        EXPECT_EQ((sdk.*get)(), fallback);
        EXPECT_THAT(log.errors().back(), AllOf(StartsWith("failed to call method"), EndsWith(method)));
        java.remove(method);
        EXPECT_EQ((sdk.*get)(), fallback);
        EXPECT_THAT(log.errors().back(), AllOf(StartsWith("Can not find method"), EndsWith(method)));
    }
    EXPECT_EQ(sdk.GetUniqueUserId(), KelCrypto::CalcMD5("Unknown android id"));
}

TEST_F(KelPlatform, PassesArgumentsInOrder) {
    sdk.TrackEvent("won", {{"b", "2"}, {"a", "1"}});
    sdk.TrackEvent("empty", {});
    sdk.TrackEventLogin(nullptr);
    sdk.TrackEventLevel("u", "5");
    sdk.SendPnToUser("friend", "type", "data", "alert");
    sdk.initAdmob({"u1", "u2"}, 3, "configs", "unit", "config", {}, "banner");
    sdk.initChartboost("id", "signature");
    sdk.ShowBannerAdByAdmob(false, true);
    sdk.HideBannerAdByAdmob();
    sdk.PrepareAD();
    EXPECT_THAT(java.calls(),
                ElementsAre("TrackEvent(won, {a=1, b=2})", "TrackEvent(empty, {})", "TrackEventLogin()",
                            "TrackEventLevel(u, 5)", "SendPnToUser(friend, type, data, alert)",
                            "initAdmob([u1, u2], 3, configs, unit, config, [], banner)",
                            "initChartboost(id, signature)", "ShowBannerAdByChannel(channel_admob, false, true)",
                            "HideBannerAdByChannel(channel_admob)", "LoadAD()"));
}

TEST_F(KelPlatform, ReadsObjectsAndSurvivesNull) {
    KELPACKAGE_INFO info;
    EXPECT_TRUE(sdk.FetchPackageInfo(&info));
    java.answer("FetchPackageInfo", nullptr);
    EXPECT_TRUE(sdk.FetchPackageInfo(&info));
    EXPECT_EQ(info.versionCode + " " + info.versionName, "65 1.0.0");

    java.answer("queryBannerAdStateByChannel", std::vector{3, 1, 2});
    EXPECT_THAT(sdk.queryBannerAdStateByAdmob(), ElementsAre(3, 1, 2));
    java.answer("queryBannerAdStateByChannel", nullptr);
    EXPECT_THAT(sdk.queryBannerAdStateByAdmob(), IsEmpty());
    EXPECT_TRUE(sdk.isNetworkConnected());
}

void Cache(const std::string& name, const char* signature) {
    const auto method = engine::jni::findStaticMethod(kKelBridgeClassName, name.c_str(), signature).value();
    KelJniCaches::getInstance()->insertClass(kKelBridgeClassName,
                                             static_cast<jclass>(method.env->NewGlobalRef(method.cls)));
    KelJniCaches::getInstance()->insertMethod(kKelBridgeClassName + ("." + name), method.id);
}

TEST_F(KelPlatform, SendsPushValuesOnlyThroughTheCaches) {
    PnValue number{};
    number.integer = 1000000000;
    sdk.SetPnValue("unsent", number, PN_VALUE_INTEGER, true);
    Cache("SetPnValue", "(Ljava/lang/String;Ljava/lang/Object;Z)V");
    Cache("SetPnUserValueIsPaid", "(Ljava/lang/String;ZZ)V");
    sdk.SetPnValue("n", number, PN_VALUE_INTEGER, true);
    sdk.SetPnValue("b", PnValue{true}, PN_VALUE_BOOLEAN, false);
    sdk.SetPnValue("d", number, PN_VALUE_DATE, false);
    sdk.SetPnUserValue("u", PN_USER_FIELD_IS_PAID, PnValue{true}, false);
    sdk.SetPnUserValue("unsent", PN_USER_FIELD_CURRENT_LEVEL, number, false);
    EXPECT_THAT(java.calls(), ElementsAre("SetPnValue(n, 1000000000, true)", "SetPnValue(b, true, false)",
                                          EndsWith("2001, false)"), "SetPnUserValueIsPaid(u, true, false)"));
    EXPECT_THAT(log.errors(), ElementsAre("map::at", "map::at"));
}

TEST_F(KelPlatform, ManagesFilesThroughJava) {
    const std::string folder = jvm.dataFolder() / "a/b";
    const std::string one = folder + "/one", two = folder + "/two";
    EXPECT_TRUE(KelFileManager::createDirectory(folder));
    std::ofstream(one) << "x";
    EXPECT_TRUE(KelFileManager::copyFile(one, two, false));
    EXPECT_FALSE(KelFileManager::moveFile(one, two, false));
    EXPECT_TRUE(KelFileManager::moveFile(one, two, true));
    EXPECT_FALSE(KelFileManager::fileExistsAtPath(one));
    EXPECT_TRUE(KelFileManager::removeFile(two));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(KelPlatform, CrossPromotesOneStepADrain) {
    KelLantern::OnLogin("", 1);
    KelLantern::OnLogin("u", 1);
    KelLantern::SendLog({});
    KelLantern::OnLantEvent();
    KelLantern::ShowWebpage("page");
    KelLantern::InitToast();
    KelLantern::OnToastPromotion();
    sdk.HandleMessages();
    EXPECT_THAT(java.calls(), ElementsAre("OnLantEvent()", "OnLantWebpage(page)", "InitToast()", "OnToastPromotion()",
                                          "OnInitGCM(u)", "OnLantLog([])"));
    sdk.HandleMessages();
    EXPECT_EQ(java.calls().back(), "OnLantShowABanner(u)");
}

TEST_F(KelPlatform, PostsSessionRecordsAndKeepsIdentifiersOutOfTheLog) {
    std::vector<std::pair<std::string, Json::Value>> posts;
    KelBIAnalytics::RegisterNetWork(
        [&](const char* url, const Json::Value& body, KelBIResponse done) {
            posts.emplace_back(url, body);
            done(false, {});
        },
        true);
    engine::Clock::freeze(1234);
    java.answer("getAndroidId", std::string("secret-device"));
    KelBIAnalytics::AccountInfo account;
    account.user_id = "secret-user";
    account.level = 5;
    KelBIAnalytics::onSessionEnd();
    KelBIAnalytics::onSessionStart(account);
    java.answer("generateGuid", std::string("second"));
    KelBIAnalytics::onSessionStart(account);
    KelBIAnalytics::onSessionEnd();

    ASSERT_EQ(posts.size(), 3u);
    EXPECT_THAT(posts[0].first, EndsWith(":8000/ga/session_start/com.quorvo.brushplay"));
    EXPECT_EQ(posts[0].second["properties"].size(), 21u);
    EXPECT_EQ(posts[0].second["properties"]["android_id"], "secret-device");
    EXPECT_EQ(posts[2].second, *KelParseJson(R"({"bi_version": "1.0.1", "app_id": "com.quorvo.brushplay", "ts": 1234,
        "event": "session_end", "user_id": "secret-user", "session_id": "second",
        "properties": {"level": "5", "vip_level": "0"}})"));
    EXPECT_THAT(log.lines(), Each(Not(HasSubstr("secret"))));
    EXPECT_EQ(log.lines().back(), "BI::KelBIAnalyticsImpl::onEnd : failed");
}

}  // namespace
