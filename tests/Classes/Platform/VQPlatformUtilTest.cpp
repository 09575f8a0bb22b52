/*
 * Checks VQPlatformUtil against a Java side that the tests script: `java` sets or removes the
 * answers of Java methods and records the calls that reach them. Results travel back either as
 * plain return values or, for purchases, through a queue that is empty until
 * `sdk.HandleMessages()` runs it. The link test starts a Jvm of its own, because it has to change
 * PATH first.
 */
#include <fstream>

#include <sys/stat.h>

#include "engine/base/Clock.h"
#include "libKelSDK/core/crypto/KelCrypto.h"
#include "tests/support/JavaFixture.h"

using namespace testing;
using engine::jni::JavaClass;

namespace {

using Activity = test::JavaFixture;

TEST_F(Activity, KeysTheDatabaseWithTheDeviceId) {
    std::string id;
    std::ifstream(jvm.dataFolder() / "device-id") >> id;
    using std::filesystem::perms;
    // The password is derived from the id in this file, so the mode must be exactly 0600.
    EXPECT_EQ(std::filesystem::status(jvm.dataFolder() / "device-id").permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_EQ(VQPlatformUtil::GetDBPassword(), KelCrypto::CalcMD5(id));
    EXPECT_EQ(sdk.GetUniqueUserId(), VQPlatformUtil::GetOpenUDID());
    // Without the Java method there is no id to digest, and the password comes back empty instead
    // of failing.
    java.remove("androidId");
    EXPECT_EQ(VQPlatformUtil::GetDBPassword(), "");
}

TEST_F(Activity, CountsBootTimeOnTheEnginesClock) {
    // A frozen clock makes the difference exactly the 86400 seconds advanced, however long the
    // test takes.
    engine::Clock::freeze(0);
    const int before = VQPlatformUtil::GetSystemBootTime();
    engine::Clock::advance(86400);
    EXPECT_EQ(VQPlatformUtil::GetSystemBootTime(), before + 86400);
    // An exception in Java turns into 0 and a single logged error. The log line must end with a
    // position in VQPlatformUtil.cpp; its number is matched by pattern, so edits there do not
    // break the test.
    java.answer("getSysUpTime", test::JavaSide::Throws());
    EXPECT_EQ(VQPlatformUtil::GetSystemBootTime(), 0);
    EXPECT_THAT(log.errors(), ElementsAre("getSysUpTime error!"));
    EXPECT_THAT(log.lines(), Contains(ContainsRegex("Classes/Platform/VQPlatformUtil\\.cpp:[0-9]+$")));
}

TEST_F(Activity, InterpretsJavasAnswers) {
    // The comparison is case-sensitive: "portrait" matches neither known word and gives 0.
    for (const auto& [text, orientation] : {std::pair{"Portrait", 1}, {"Landscape", 3}, {"portrait", 0}}) {
        java.answer("getDeviceOrientation", std::string(text));
        EXPECT_EQ(VQPlatformUtil::GetDeviceOriention(), orientation);
    }
    // 8 and 9 lie on either side of the limit, so a shift by one in either direction fails.
    for (const int apiLevel : {8, 9}) {
        java.answer("getAndroidVersion", apiLevel);
        EXPECT_EQ(VQPlatformUtil::SupportSocialLogin(), apiLevel == 9);
    }
    EXPECT_NE(VQPlatformUtil::GenerateGUID(), VQPlatformUtil::GenerateGUID());
    EXPECT_EQ(VQPlatformUtil::GetPackageName() + " " + VQPlatformUtil::GetPackageVersion(),
              "com.quorvo.brushplay 1.0.0");
    EXPECT_TRUE(VQPlatformUtil::isNetworkConnected() && VQPlatformUtil::IsTestStore());
    EXPECT_EQ(VQPlatformUtil::GetIapPlatform(), "desktop");
    java.remove("getIAPPlatform");
    EXPECT_EQ(VQPlatformUtil::GetIapPlatform(), "android");
}

TEST_F(Activity, PassesRequestsOn) {
    VQPlatformUtil::GoUpdate("a");
    VQPlatformUtil::ShowWebview("b");
    VQPlatformUtil::OpenUrl("c");
    VQPlatformUtil::RateApp();
    VQPlatformUtil::ContactUS("to", "subject", "body");
    // The emoji lies outside the Basic Multilingual Plane, where JNI's modified UTF-8 differs from
    // standard UTF-8, so it arrives intact only if the text is converted.
    VQPlatformUtil::ScheduleLocalNotification({{3600, "a"}, {60, "🎁"}});
    VQPlatformUtil::FlurryLogEvent("won", {{"k", "v"}});
    EXPECT_THAT(java.calls(),
                ElementsAre("goUpdate(a)", "showWebview(b)", "openUrl(c)", "rateApp()", "contactUS(to, subject, body)",
                            "scheduleLocalNotification({3600=a, 60=🎁})", "TrackEvent(won, {k=v})"));
}

TEST_F(Activity, LogsNotificationsOnADesktop) {
    testing::internal::CaptureStdout();
    VQPlatformUtil::ScheduleLocalNotification({{3600, "a"}, {60, "b"}});
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                AllOf(HasSubstr("Notification in 60 s: b\n"), HasSubstr("Notification in 3600 s: a\n")));
}

// A stand-in for xdg-open reports its arguments through a pipe, so the test waits for it without sleeping.
TEST(DesktopLinks, OpensWebAndMailAddressesAsOneArgumentAndNothingElse) {
    const test::TempDir bin;
    const auto pipe = bin.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The script prints its argument count before the first argument. Streaming a filesystem path
    // puts it in quotes, which the shell then removes.
    std::ofstream(bin.path() / "xdg-open") << "#!/bin/sh\necho \"$# $1\" > " << pipe << "\n";
    std::filesystem::permissions(bin.path() / "xdg-open", std::filesystem::perms::owner_all);
    setenv("PATH", bin.path().c_str(), 1);
    // Opening the pipe blocks until the script opens its end, and reading stops when the script
    // closes it.
    const auto opened = [&] {
        std::ifstream in(pipe);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    const test::Jvm jvm;
    constexpr JavaClass kLinks("com/pondlark/kelsdk/Links");
    for (const char* refused : {"", "file:///etc/passwd", "--help", "javascript:x", " http://a", "http://a\nb"}) {
        EXPECT_EQ(kLinks.call<bool>("open", refused).value, false) << refused;
    }
    // A shell would expand `$(id)` and split at the semicolon. The count of 1 and the unchanged
    // text show that none took part.
    ASSERT_EQ(kLinks.call<bool>("open", "https://example.invalid/?a=$(id);b").value, true);
    EXPECT_EQ(opened(), "1 https://example.invalid/?a=$(id);b\n");
    // The escaped `&` and `=` keep the body from adding a field of its own to the mail address.
    VQPlatformUtil::ContactUS("help@example.invalid", "a b", "c&attach=d");
    EXPECT_EQ(opened(), "1 mailto:help@example.invalid?subject=a%20b&body=c%26attach%3Dd\n");
}

class PurchaseThreaded : public test::JavaFixture {
protected:
    void Buy() {
        VQPlatformUtil::Purchase("chips", [this](VQ_PURCHASE_RESULT result) { results.push_back(result); });
        java.drain();
    }

    std::vector<VQ_PURCHASE_RESULT> results;
};

TEST_F(PurchaseThreaded, DeliversEachOutcomeWhenTheQueueIsHandled) {
    Buy();
    java.endPurchasesWith(VQ_PURCHASE_CANCELLED);
    Buy();
    java.remove("purchase");
    Buy();
    // Nothing may arrive before the queue is handled, even though all three purchases have ended
    // by now.
    EXPECT_THAT(results, IsEmpty());
    sdk.HandleMessages();
    EXPECT_THAT(results, ElementsAre(VQ_PURCHASE_SUCCEEDED, VQ_PURCHASE_CANCELLED, VQ_PURCHASE_FAILED));
}

TEST_F(PurchaseThreaded, CountsOnlyTheFirstReportOfARequestThatWasMade) {
    constexpr JavaClass kActivity("com/quorvo/brushplay/GlenFair");
    // Java now takes the request without answering it, so the test can report the outcomes itself,
    // using the request number that Java received as first argument.
    java.silence("purchase");
    Buy();
    const int request = std::stoi(java.calls("purchase").at(0).at(0));
    // The first report names a request nobody made and is ignored. The second has an unknown
    // result code, which counts as a failure and settles the request, so the third changes
    // nothing.
    kActivity.call("OnPurchaseFinished", request + 1, 0);
    kActivity.call("OnPurchaseFinished", request, 77);
    kActivity.call("OnPurchaseFinished", request, 0);
    sdk.HandleMessages();
    EXPECT_THAT(results, ElementsAre(VQ_PURCHASE_FAILED));
}

}  // namespace
