// The one place that knows the time, so that a test can step frames and days without sleeping.
#pragma once

#include <ctime>

namespace engine {

// Safe on any thread.
class Clock {
public:
    // Seconds since 1970, UTC.
    static double wall();
    static std::time_t wallSeconds() { return static_cast<std::time_t>(wall()); }

    // Seconds since the device started; never goes back.
    static double uptime();

    // Stops both clocks, the wall clock at `wall`. From then on they move only through advance() and freeze().
    static void freeze(double wall);
    static void advance(double seconds);
};

}  // namespace engine
