// A signal that threads can wait for.
#pragma once

#include <pthread.h>

#include "libKelSDK/core/noncopyable.h"

// With a manual reset it lets every waiter through until unsignal(); otherwise one waiter for each signal. Each
// operation returns whether the system calls under it succeeded.
class KelConditionVariable : public kelsdk::noncopyable {
public:
    KelConditionVariable(bool manualReset, bool signalled) : m_manualReset(manualReset), m_signalled(signalled) {}
    ~KelConditionVariable() override;

    virtual bool block();
    virtual bool signal();
    virtual bool unsignal();

private:
    bool m_manualReset;
    pthread_cond_t m_condition = PTHREAD_COND_INITIALIZER;
    pthread_mutex_t m_mutex = PTHREAD_MUTEX_INITIALIZER;
    bool m_signalled;
};
