// The base of every object that listens on the event bus; its subscriptions end with it.
#pragma once

#include <map>

#include "libKelSDK/core/KelEventManager.h"

class KelEventListener {
public:
    KelEventListener() = default;
    KelEventListener(const KelEventListener&) = delete;
    KelEventListener& operator=(const KelEventListener&) = delete;
    virtual ~KelEventListener();

    // A listener has one subscription an id: a second replaces the first, and is logged as an error.
    virtual void ListenOnEvent(int id, KelEventCallback fn);
    void StopListen(int id);
    void ClearEventConnection();

private:
    std::map<int, KelEventConnection> m_connections;
};
