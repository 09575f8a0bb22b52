// A POSIX thread whose body is a virtual function.
#pragma once

#include <pthread.h>

#include "libKelSDK/core/noncopyable.h"

// One thread controls it. The object must outlive its body, since nothing here cancels a thread.
class KelThread : public kelsdk::noncopyable {
public:
    ~KelThread() override { stop(); }

    // False when the thread could not be created.
    bool start(void* param);
    // Lets go of the thread, which runs on to its end.
    void stop();
    // The body's result; null at once when the thread is detached or not running.
    void* wait();
    // Before start(), makes the thread start detached.
    void detach();

    void* getThreadFuncParam() const { return m_param; }

    static void sleep(unsigned microseconds);

protected:
    virtual void* run(KelThread* thread, void* param) = 0;

private:
    bool isJoinable() const { return m_running && !m_detached; }

    bool m_running = false;
    bool m_detached = false;
    pthread_t m_thread{};
    void* m_param = nullptr;
};
