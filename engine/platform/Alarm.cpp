/*
 * A single thread waits on a condition variable for the due time, which set() replaces under the
 * mutex before waking it to wait anew.
 */
#include "engine/platform/Alarm.h"

namespace engine {

Alarm::~Alarm() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void Alarm::set(double seconds) {
    const auto wait = std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>(seconds));
    const std::lock_guard lock(m_mutex);
    m_due = std::chrono::steady_clock::now() + wait;
    if (!m_thread.joinable()) m_thread = std::thread(&Alarm::run, this);
    m_changed.notify_all();
}

void Alarm::run() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (!m_due) {
            m_changed.wait(lock);
        } else if (m_changed.wait_until(lock, *m_due) == std::cv_status::timeout && !m_stopping &&
                   std::chrono::steady_clock::now() >= *m_due) {
            // Cleared before the ring, so a time set during it is kept. The lock is released
            // meanwhile, which lets m_ring call set() itself.
            m_due.reset();
            lock.unlock();
            m_ring();
            lock.lock();
        }
    }
}

}  // namespace engine
