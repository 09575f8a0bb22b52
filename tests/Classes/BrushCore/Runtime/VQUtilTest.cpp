/*
 * Checks the free helpers for text, numbers, dates, theme indexes and geometry with fixed inputs
 * and the exact results expected. The helpers are called directly, without a game. Much of it
 * concerns edges: negative or extreme numbers, local against UTC days, unclosed placeholders, and
 * rectangles that merely touch.
 */
#include <limits>

#include <gmock/gmock.h>

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGeometry.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"

namespace {

using testing::ElementsAre;

TEST(VQUtil, WritesNumbers) {
    // The unit is chosen before rounding, so 999999 becomes 1000.0K and not 1M. An exact multiple
    // has no decimal (1000 gives 1K), while 1003 gives 1.0K. `top` moves on to M at a million,
    // where `thousands` stays with K. The rank's ending follows the last digit, except that 12
    // takes th.
    const struct {
        int64_t number;
        const char *separated, *top, *thousands, *rank;
    } cases[] = {
        {0, "0", "0", "0", "0"},
        {12, "12", "12", "12", "12th"},
        {999, "999", "999", "999", "999th"},
        {1000, "1,000", "1K", "1K", "1,000th"},
        {1003, "1,003", "1.0K", "1.0K", "1,003rd"},
        {1521, "1,521", "1.5K", "1.5K", "1,521st"},
        {999999, "999,999", "1000.0K", "1000.0K", "999,999th"},
        {1000000, "1,000,000", "1M", "1000K", "1,000,000th"},
        {-2500000, "-2,500,000", "-2.5M", "-2500K", "-2,500,000th"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberWithThousandSep(c.number), c.separated);
        EXPECT_EQ(NumberOnlyTopValue(c.number), c.top);
        EXPECT_EQ(NumberWithThousandValue(c.number), c.thousands);
        EXPECT_EQ(NumberToRank(c.number), c.rank);
    }
    // The smallest int64_t has no positive counterpart, so an implementation that simply negated
    // it would overflow.
    EXPECT_EQ(NumberWithThousandSep(std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808");
}

TEST(VQUtil, WritesDurations) {
    // A negative duration counts as none. Hours appear from 3600 on, and days in front of them:
    // 90061 is 86400 + 3600 + 60 + 1.
    EXPECT_EQ(SecondsToTimeString(-5), "00:00");
    EXPECT_EQ(SecondsToTimeString(3599), "59:59");
    EXPECT_EQ(SecondsToTimeString(3600), "01:00:00");
    EXPECT_EQ(SecondsToTimeString(90061), "1D 01:01:01");
}

TEST(VQUtil, TellsLocalDaysFromUtcDays) {
    // In a POSIX zone the sign is reversed, so this one is nine hours ahead of UTC. `tzset` makes
    // the C library take it over.
    setenv("TZ", "EAST-9", 1);
    tzset();
    const std::time_t midnight = 1706659200 - 9 * kSecondsPerHour;  // 31 January 2024, local time
    const auto at = [&](double hour) { return midnight + static_cast<std::time_t>(hour * kSecondsPerHour); };
    // Local midnight is 15:00 UTC on the day before, so this function, which goes by UTC, still
    // says the 30th.
    EXPECT_EQ(GenerateDateStrByTime(midnight), "20240130");
    // The hour after midnight is written as 00, not 12, though the one after noon is 12.
    EXPECT_EQ(GetDateTimeStr(at(0.25)), "01/31/2024 00:15 AM");
    EXPECT_EQ(GetDateTimeStr(at(12.5)), "01/31/2024 12:30 PM");
    EXPECT_EQ(GetDateTimeStr(at(13)), "01/31/2024 01:00 PM");
    // What counts is local midnights crossed, not spans of 24 hours: 22 hours within a day give 0,
    // two hours across midnight give 1, and 26 hours across two midnights give 2.
    EXPECT_EQ(GetLocalTimeDiffDay(at(1), at(23)), 0);
    EXPECT_EQ(GetLocalTimeDiffDay(at(23), at(25)), 1);
    EXPECT_EQ(GetLocalTimeDiffDay(at(23), at(49)), 2);
}

TEST(VQUtil, TakesTextsApart) {
    // An unknown escape such as \q loses its backslash, a doubled backslash becomes one and does
    // not join the n after it, and a lone one at the end vanishes.
    EXPECT_EQ(ParseEscapeString(R"(a\tb\a\q\\n\)"), "a\tb\aq\\n");
    // Here only the line break is replaced; \t stays as its two characters.
    EXPECT_EQ(StringFromTable(R"(a\nb\t)"), "a\nb\\t");
    EXPECT_THAT(SplitString("a,,b,", ','), ElementsAre("a", "b"));
    // The name is cut at its first dot, not its last.
    EXPECT_EQ(RemoveFileExt("deal.tar.gz"), "deal");
    EXPECT_TRUE(CheckFileNameIgnoreExt("click.ogg", "click.wav"));
    EXPECT_TRUE(CheckFileNameIgnoreExt("click", "click"));
    EXPECT_FALSE(CheckFileNameIgnoreExt("click", "clicks"));
    // A name with an extension does not match the bare name.
    EXPECT_FALSE(CheckFileNameIgnoreExt("click.ogg", "click"));
}

TEST(VQUtil, DerivesTextIdsAndFillsPlaceholders) {
    EXPECT_EQ(GetStringTID("play Now  "), "TID_UI_PLAY NOW");
    // A line break is removed without leaving a space, whereas the space inside the text above is
    // kept.
    EXPECT_EQ(GetStringTID("Two\nlines"), "TID_UI_TWOLINES");
    EXPECT_EQ(GetStringTID("1,000"), "");
    // At most 40 characters of the text follow the prefix.
    EXPECT_EQ(GetStringTID(std::string(50, 'a')), "TID_UI_" + std::string(40, 'A'));

    // The value for n contains its own placeholder. Inserted values must not be searched again, or
    // the filling would never end.
    const std::map<std::string, std::string> names{{"n", "<%n%>"}, {"who", "Ann"}};
    EXPECT_EQ(FillPlaceholders("<%who%> won 5% of <%n%><%none%>!", names), "Ann won 5% of <%n%>!");
    // An opening without its end is dropped up to the next opening, or up to the end of the text,
    // and the placeholder in between is still filled.
    EXPECT_EQ(FillPlaceholders("a<%lost<%who%>b<%open", names), "aAnnb");
}

TEST(VQUtil, MapsVegasIndexesBothWays) {
    for (int index = 1; index <= 8; ++index) EXPECT_EQ(GetVegasIndexFromTheme(GetThemeFromVegasIndex(index)), index);
    EXPECT_EQ(GetThemeFromVegasIndex(6), VQ_DESK_SCHEME_CASINO);
    // An index past the known ones falls back to a real scheme, while a negative one is invalid.
    // In the other direction, 0 marks a scheme that has no Vegas index.
    EXPECT_EQ(GetThemeFromVegasIndex(20), VQ_DESK_SCHEME_LIBERTY);
    EXPECT_EQ(GetThemeFromVegasIndex(-1), VQ_DESK_SCHEME_INVALID);
    EXPECT_EQ(GetVegasIndexFromTheme(VQ_DESK_SCHEME_CERULEAN), 0);
}

TEST(VQGeometry, TurnsAboutThePivotWithPerspective) {
    const engine::Vec2 pivot{10, 20};
    const float angle = engine::radians(30);  // 40 from the pivot, w is 1 + 40 * sin / 80.
    VQMatrix4 matrix;
    GenProjYMatrix(matrix, pivot, 80, angle);
    const engine::Vec2 above = engine::Transform::fromMatrix4(matrix.data()).apply(pivot + engine::Vec2{5, 40});
    // The turn shrinks 40 to 40 * cos 30° = 34.641 along its own axis, and then both offsets are
    // divided by w = 1.25. That puts the point at about (14, 47.713).
    EXPECT_NEAR(above.x, 10 + 5 / 1.25, 1e-3);
    EXPECT_NEAR(above.y, 20 + 34.641 / 1.25, 1e-3);
    // The same figures with the axes exchanged.
    GenProjXMatrix(matrix, pivot, 80, angle);
    const engine::Vec2 beside = engine::Transform::fromMatrix4(matrix.data()).apply(pivot + engine::Vec2{40, 5});
    EXPECT_NEAR(beside.x, 10 + 34.641 / 1.25, 1e-3);
    EXPECT_NEAR(beside.y, 20 + 5 / 1.25, 1e-3);
}

TEST(VQGeometry, IntersectsRectangles) {
    const auto meet = [](engine::Rect other) {
        const engine::Rect r = RectIntersection({{0, 0}, {10, 10}}, other);
        return std::array{r.origin.x, r.origin.y, r.size.width, r.size.height};
    };
    // Negative sizes reach back from the origin: this one covers 5 to 15 across and 4 to 8 up, of
    // which 5 to 10 and 4 to 8 lie in the square.
    EXPECT_THAT(meet({{15, 8}, {-10, -4}}), ElementsAre(5, 4, 5, 4));
    // Sharing an edge is no overlap and gives the zero rectangle.
    EXPECT_THAT(meet({{10, 2}, {5, 5}}), ElementsAre(0, 0, 0, 0));
    // A rectangle without area does not restrict the other, which comes back whole wherever the
    // empty one lies.
    EXPECT_THAT(meet({{50, 50}, {0, 5}}), ElementsAre(0, 0, 10, 10));
}

TEST(AssertDeathTest, ReportsThePlaceAndTheMessage) {
    // This style runs the test binary again for the dying statement, where the default one merely
    // forks.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    VQ_CHECK(true, "never");
    EXPECT_DEATH(VQ_CHECK(false, "pile %d", 13), "VQUtilTest.cpp:[0-9]+\nError: pile 13");
}

}  // namespace
