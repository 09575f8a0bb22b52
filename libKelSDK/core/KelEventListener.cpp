/*
 * Maps each event id to the handle of this listener's subscription, so that replacing, stopping or
 * destroying can disconnect it from the bus.
 */
#include "libKelSDK/core/KelEventListener.h"

#include "libKelSDK/core/KelLog.h"

KelEventListener::~KelEventListener() {
    // Dropping the handles would not unsubscribe, and the bus could then call into a destroyed
    // object.
    ClearEventConnection();
}

void KelEventListener::ListenOnEvent(int id, KelEventCallback fn) {
    const auto [entry, isNew] = m_connections.try_emplace(id);
    if (!isNew) {
        // Must precede the assignment below, which overwrites the only handle to the old
        // subscription.
        entry->second.disconnect();
        KelLog(KEL_LOG_ERROR, "Will overwrite an event listener for event %d", id);
    }
    entry->second = KelEventManager::GetInstance()->addEventCallback(id, std::move(fn));
}

void KelEventListener::StopListen(int id) {
    auto entry = m_connections.extract(id);
    if (entry) {
        entry.mapped().disconnect();
    } else {
        KelLog(KEL_LOG_ERROR, "No listeners found for event %d", id);
    }
}

void KelEventListener::ClearEventConnection() {
    for (auto& [id, connection] : m_connections) connection.disconnect();
    m_connections.clear();
}
