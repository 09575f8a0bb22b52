// A thread that runs jobs one after the other, in the order in which they were added.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// Safe on any thread. The thread starts with the first job that it may run.
class Worker {
public:
    // Finishes the job that is running, and drops the others.
    ~Worker();

    void add(std::function<void()> job);

    // Until release(), jobs wait, in order. Waiting until idle meanwhile waits for release() too. Releasing a worker
    // that is not held wakes nothing, so it may be done at every frame.
    void hold();
    void release();

    void waitUntilIdle();
    // False if `seconds` pass first.
    bool waitUntilIdle(double seconds);

private:
    void startIfDue();  // with the lock held
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;  // the running one stays at the front
    bool m_held = false;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace engine
