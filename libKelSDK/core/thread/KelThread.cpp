#include "libKelSDK/core/thread/KelThread.h"

#include <chrono>
#include <thread>

bool KelThread::start(void* param) {
    const auto body = [](void* self) {
        auto* const thread = static_cast<KelThread*>(self);
        return thread->run(thread, thread->m_param);
    };
    m_param = param;
    m_running = pthread_create(&m_thread, nullptr, body, this) == 0;
    if (m_running && m_detached) pthread_detach(m_thread);
    return m_running;
}

void KelThread::stop() {
    if (m_running) detach();
    m_running = false;
}

void* KelThread::wait() {
    if (!isJoinable()) return nullptr;
    void* result = nullptr;
    pthread_join(m_thread, &result);
    m_running = false;  // a joined thread's handle must not be joined or detached again
    return result;
}

void KelThread::detach() {
    if (isJoinable()) pthread_detach(m_thread);
    m_detached = true;
}

void KelThread::sleep(unsigned microseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}
