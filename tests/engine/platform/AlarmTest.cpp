#include <atomic>
#include <chrono>
#include <future>

#include <gmock/gmock.h>

#include "engine/platform/Alarm.h"

namespace {

constexpr double kNever = 600;  // seconds, far beyond the test

// Each time set replaces the one before, and an alarm that goes away neither rings nor waits for its time.
TEST(AlarmThreaded, RingsOnceForTheTimeSetLastAndNotOnceGone) {
    std::atomic<int> rings{0};
    std::promise<void> rang;
    const std::future<void> first = rang.get_future();
    {
        engine::Alarm alarm([&] {
            if (++rings == 1) rang.set_value();
        });
        alarm.set(kNever);
        alarm.set(0);
        ASSERT_EQ(first.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        alarm.set(kNever);
    }
    EXPECT_EQ(rings, 1);
}

}  // namespace
