// The device's local clock.
#pragma once

#include <ctime>

#include "Classes/BrushCore/Runtime/VQUtil.h"

// Breaks the time down with localtime_r into its own buffer; 01:30:00 gives 5400.
inline int SecondsSinceLocalMidnight(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local.tm_hour * kSecondsPerHour + local.tm_min * kSecondsPerMinute + local.tm_sec;
}
