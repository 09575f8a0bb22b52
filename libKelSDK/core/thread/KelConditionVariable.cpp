#include "libKelSDK/core/thread/KelConditionVariable.h"

KelConditionVariable::~KelConditionVariable() {
    pthread_cond_destroy(&m_condition);
    pthread_mutex_destroy(&m_mutex);
}

bool KelConditionVariable::block() {
    if (pthread_mutex_lock(&m_mutex) != 0) return false;
    bool ok = true;
    while (ok && !m_signalled) ok = pthread_cond_wait(&m_condition, &m_mutex) == 0;
    if (!m_manualReset) m_signalled = false;
    return pthread_mutex_unlock(&m_mutex) == 0 && ok;
}

bool KelConditionVariable::signal() {
    if (pthread_mutex_lock(&m_mutex) != 0) return false;
    const bool ok = m_signalled || (m_manualReset ? pthread_cond_broadcast : pthread_cond_signal)(&m_condition) == 0;
    m_signalled = true;
    return pthread_mutex_unlock(&m_mutex) == 0 && ok;
}

bool KelConditionVariable::unsignal() {
    if (pthread_mutex_lock(&m_mutex) != 0) return false;
    m_signalled = false;
    return pthread_mutex_unlock(&m_mutex) == 0;
}
