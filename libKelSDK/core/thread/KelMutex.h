// A POSIX mutex, and the guard that holds it for a scope.
#pragma once

#include <pthread.h>

#include "libKelSDK/core/noncopyable.h"

class KelMutex : public kelsdk::noncopyable {
public:
    ~KelMutex() override { pthread_mutex_destroy(&m_mutex); }

    // True when the lock was obtained. Without `block` it does not wait for it.
    virtual bool acquire(bool block) { return (block ? pthread_mutex_lock : pthread_mutex_trylock)(&m_mutex) == 0; }
    virtual void release() { pthread_mutex_unlock(&m_mutex); }

private:
    pthread_mutex_t m_mutex = PTHREAD_MUTEX_INITIALIZER;
};

class KelGuard : public kelsdk::noncopyable {
public:
    explicit KelGuard(KelMutex& mutex) : m_mutex(mutex) { m_mutex.acquire(true); }
    ~KelGuard() override { m_mutex.release(); }

private:
    KelMutex& m_mutex;
};
