/*
 * Runs queued jobs on a single thread, made on demand, with one mutex guarding the queue and its
 * flags. One condition variable serves both sides: the thread waits on it for work or for
 * stopping, and callers wait on it for an empty queue, so wake-ups go to all.
 */
#include "engine/platform/Worker.h"

#include <chrono>
#include <utility>

namespace engine {

Worker::~Worker() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void Worker::add(std::function<void()> job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    startIfDue();
    m_changed.notify_all();
}

void Worker::hold() {
    const std::lock_guard lock(m_mutex);
    m_held = true;
}

void Worker::release() {
    const std::lock_guard lock(m_mutex);
    if (!std::exchange(m_held, false)) return;
    startIfDue();
    m_changed.notify_all();
}

// Making a thread waits while another one loads a library, so none is made for jobs that must wait anyway.
void Worker::startIfDue() {
    if (!m_held && !m_jobs.empty() && !m_thread.joinable()) m_thread = std::thread(&Worker::run, this);
}

void Worker::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.empty(); });
}

bool Worker::waitUntilIdle(double seconds) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_jobs.empty(); });
}

void Worker::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || (!m_held && !m_jobs.empty()); });
        if (m_stopping) return;
        const std::function<void()> job = std::move(m_jobs.front());
        // Unlocked while the job runs, so that it may itself call add(), hold() or release().
        lock.unlock();
        job();
        lock.lock();
        // Removed only once it has run, so that waitUntilIdle() covers the running job too.
        m_jobs.pop_front();
        m_changed.notify_all();
    }
}

}  // namespace engine
