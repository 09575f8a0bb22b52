/*
 * Keeps one Boost signal for each event id, made at the first subscription, and hands out handles
 * that can end a subscription. Dispatching looks up the id and calls the signal directly.
 */
#include "libKelSDK/core/KelEventManager.h"

#include <boost/signals2/signal.hpp>

#include "libKelSDK/core/KelImmortal.h"

// Copies of a handle share this one connection object; a default-made handle has none, hence the
// null checks below.
KelEventConnection::KelEventConnection(const boost::signals2::connection& connection)
    : m_connection(std::make_shared<boost::signals2::connection>(connection)) {}

bool KelEventConnection::connected() const {
    return m_connection && m_connection->connected();
}

void KelEventConnection::disconnect() {
    if (m_connection) m_connection->disconnect();
}

struct KelEventManager::Signal : boost::signals2::signal<void(const KelEvent&)> {};

KelEventManager* KelEventManager::GetInstance() {
    return &KelImmortal<KelEventManager>();
}

KelEventConnection KelEventManager::addEventCallback(int id, KelEventCallback fn) {
    auto& signal = m_signals[id];
    if (!signal) signal = std::make_shared<Signal>();
    return KelEventConnection(signal->connect(std::move(fn)));
}

bool KelEventManager::DispatchEvent(const KelEvent& event) {
    const auto found = m_signals.find(event.GetEventId());
    if (found == m_signals.end()) return false;
    (*found->second)(event);
    // Signals are never removed from the map, so this holds even after the last listener has left.
    return true;
}
