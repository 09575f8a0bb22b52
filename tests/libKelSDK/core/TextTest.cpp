#include <gmock/gmock.h>

#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelString.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(KelLog, ChoosesTheStreamByLevel) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (const int level : {-1, 0, 1, 2, 5}) KelLog(level, "level %d", level);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "level 0\nlevel 1\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "level 2\n");
}

TEST(KelLog, CutsLongText) {
    const test::LogCapture log;
    const std::string text(20000, 'x');
    EXPECT_EQ(KelLog("%s", text.c_str()), 20000);
    EXPECT_EQ(log.lines().at(0).size(), 16383u);
    EXPECT_EQ(FormatStr("%s", text.c_str()).size(), 16383u);
}

TEST(KelString, WritesSecondsAsAClock) {
    EXPECT_EQ(SecondsToString(-5), "00:00:00");
    EXPECT_EQ(SecondsToString(86399), "23:59:59");
    EXPECT_EQ(SecondsToString(86400), "1d 00:00:00");
    EXPECT_EQ(SecondsToString(90061), "1d 01:01:01");
}

TEST(KelString, ReplacesWithoutRescanning) {
    std::string text = "aaa";
    ReplaceStrAll(text, "a", "aa");
    ReplaceStrAll(text, "", "x");
    EXPECT_TRUE(ReplaceStr(text, "aa", "b"));
    EXPECT_FALSE(ReplaceStr(text, "c", "d"));
    EXPECT_EQ(text, "baaaa");
}

TEST(KelString, PercentEncodes) {
    EXPECT_EQ(UriEncode("a b-c\xFF"), "a%20b%2Dc%FF");
    EXPECT_EQ(UriDecode("%41%4a"), "AJ");
    for (const char* tooShort : {"", "%", "%4", "ab%4"}) EXPECT_EQ(UriDecode(tooShort), tooShort);
}

}  // namespace
