// The base of everything sent over the event bus.
#pragma once

#include <functional>

class KelEvent {
public:
    explicit KelEvent(int id) : m_id(id) {}
    virtual ~KelEvent() = default;

    int GetEventId() const { return m_id; }

private:
    int m_id;
};

using KelEventCallback = std::function<void(const KelEvent&)>;
