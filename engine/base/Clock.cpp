#include "engine/base/Clock.h"

#include <atomic>
#include <cmath>

namespace engine {
namespace {

std::atomic<bool> g_frozen{false};
std::atomic<double> g_wall{0};
std::atomic<double> g_uptime{0};

double read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double Clock::wall() {
    return g_frozen ? g_wall.load() : read(CLOCK_REALTIME);
}

double Clock::uptime() {
    return g_frozen ? g_uptime.load() : read(CLOCK_BOOTTIME);
}

void Clock::freeze(double wall) {
    // A whole number, so that the seconds of both clocks tick at the same frames in every run.
    if (!g_frozen) g_uptime = std::ceil(uptime());
    g_wall = wall;
    g_frozen = true;
}

void Clock::advance(double seconds) {
    g_wall = g_wall + seconds;
    g_uptime = g_uptime + seconds;
}

}  // namespace engine
