/*
 * Reads the device's and the server's clocks and formats times. Dates go through the C library, in
 * UTC or local time, while durations are plain arithmetic on days of 86400 seconds.
 */
#include <algorithm>

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "engine/base/Clock.h"
#include "libKelSDK/core/KelString.h"

namespace {

constexpr int kTmBaseYear = 1900;
constexpr int kNoon = 12;

std::tm LocalTime(std::time_t time) {
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

}  // namespace

int getCurrentTime() {
    // Passing through int64 keeps the low 32 bits. The result wraps about every 49.7 days and can
    // be negative, so compare readings by difference, not by size.
    return static_cast<int>(static_cast<int64_t>(engine::Clock::wall() * 1000));
}

int VQGetCurrentSeconds() {
    return static_cast<int>(engine::Clock::wallSeconds());
}

int VQGetServerTime() {
    return VQGameRuntime::GetInstance()->GetServerTime();
}

int getTodayPassCount() {
    // The lower bound keeps a negative server time from giving a negative remainder.
    return std::max(VQGetServerTime(), 0) % kSecondsPerDay;
}

std::string GenerateDateStrByTime(std::time_t time) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    // tm_year counts from 1900 and tm_mon from 0.
    return FormatStr("%04d%02d%02d", utc.tm_year + kTmBaseYear, utc.tm_mon + 1, utc.tm_mday);
}

std::string GetDateTimeStr(std::time_t time) {
    const std::tm local = LocalTime(time);
    const int hour = local.tm_hour > kNoon ? local.tm_hour - kNoon : local.tm_hour;
    return FormatStr("%02d/%02d/%04d %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_year + kTmBaseYear, hour,
                     local.tm_min) +
           (local.tm_hour < kNoon ? " AM" : " PM");
}

std::string SecondsToTimeString(int seconds) {
    seconds = std::max(seconds, 0);
    const int days = seconds / kSecondsPerDay;
    const int hours = seconds % kSecondsPerDay / kSecondsPerHour;
    const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    // Reduced last, since the lines above need the full count: 90061 gives 1 day, 1 hour, 1 minute
    // and 1 second.
    seconds %= kSecondsPerMinute;
    if (days > 0) return FormatStr("%dD %02d:%02d:%02d", days, hours, minutes, seconds);
    if (hours > 0) return FormatStr("%02d:%02d:%02d", hours, minutes, seconds);
    return FormatStr("%02d:%02d", minutes, seconds);
}

int SecondsSinceLocalMidnight(std::time_t time) {
    const std::tm local = LocalTime(time);
    return local.tm_hour * kSecondsPerHour + local.tm_min * kSecondsPerMinute + local.tm_sec;
}

// Expects `from` not to be later than `to`. From 23:00 to 01:00 the next day, the span of 7200
// exceeds the 3600 left of the day, so the result is 1 although no full day has passed.
int GetLocalTimeDiffDay(std::time_t from, std::time_t to) {
    const int leftOfDay = kSecondsPerDay - SecondsSinceLocalMidnight(from);
    const std::time_t span = to - from;
    return static_cast<int>(span / kSecondsPerDay) + (span % kSecondsPerDay > leftOfDay ? 1 : 0);
}
