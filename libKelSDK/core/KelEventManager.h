// The process-wide event bus: listeners run at once, on the sender's thread, in the order in which they subscribed.
#pragma once

#include <map>
#include <memory>

#include "libKelSDK/core/KelEvent.h"
#include "libKelSDK/core/noncopyable.h"

namespace boost::signals2 {
class connection;
}

// One subscription. Dropping the handle leaves the subscription in place.
class KelEventConnection {
public:
    KelEventConnection() = default;
    explicit KelEventConnection(const boost::signals2::connection& connection);

    bool connected() const;
    void disconnect();

private:
    std::shared_ptr<boost::signals2::connection> m_connection;
};

// Belongs to the GL thread. A callback may subscribe and unsubscribe while an event is being dispatched.
class KelEventManager : public kelsdk::noncopyable {
public:
    static KelEventManager* GetInstance();

    KelEventConnection addEventCallback(int id, KelEventCallback fn);

    // False when nobody has ever listened to the event's id.
    bool DispatchEvent(const KelEvent& event);

private:
    struct Signal;

    std::map<int, std::shared_ptr<Signal>> m_signals;
};
