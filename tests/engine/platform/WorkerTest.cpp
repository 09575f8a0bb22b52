/*
 * Checks that a held worker keeps its jobs back, runs them in order once released and drops them
 * if it ends first.
 */
#include <atomic>
#include <mutex>
#include <vector>

#include <gmock/gmock.h>

#include "engine/platform/Worker.h"

namespace {

TEST(WorkerThreaded, HeldJobsWaitAndThenRunInTheOrderAdded) {
    std::mutex mutex;
    std::vector<int> done;
    const auto note = [&](int job) {
        return [&, job] {
            const std::lock_guard lock(mutex);
            done.push_back(job);
        };
    };
    // Declared after the mutex and the list, so it ends before what its jobs write to.
    engine::Worker worker;
    worker.add(note(1));
    worker.waitUntilIdle();
    worker.hold();
    worker.add(note(2));
    worker.add(note(3));
    EXPECT_FALSE(worker.waitUntilIdle(0.05));
    {
        const std::lock_guard lock(mutex);
        EXPECT_THAT(done, testing::ElementsAre(1));
    }
    worker.release();
    worker.waitUntilIdle();
    // Once the worker is idle no job is left to touch the list, so it is read without the lock.
    EXPECT_THAT(done, testing::ElementsAre(1, 2, 3));
}

// A worker held from the start has no thread to stop.
TEST(WorkerThreaded, DropsTheJobsThatAreHeldWhenItEnds) {
    std::atomic<bool> ran{false};
    {
        engine::Worker worker;
        worker.hold();
        worker.add([&] { ran = true; });
    }
    EXPECT_FALSE(ran);
}

}  // namespace
