// Calls back on a thread of its own once a time has come: for what must follow a quiet spell, if nothing interrupts it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

// Safe on any thread. The thread starts with the first set(), and sleeps while nothing is set.
class Alarm {
public:
    explicit Alarm(std::function<void()> ring) : m_ring(std::move(ring)) {}
    // Without ringing; waits for a ring that has begun.
    ~Alarm();
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    // Rings once, `seconds` from now, in place of any time set before.
    void set(double seconds);

private:
    using Time = std::chrono::steady_clock::time_point;

    void run();

    std::function<void()> m_ring;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Time> m_due;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace engine
