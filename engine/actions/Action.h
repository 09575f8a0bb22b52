// Something that happens to a node over time. Actions.h has the usual ones.
#pragma once

#include "engine/base/Handle.h"

namespace engine {

class Node;

// A subclass gives its duration and overrides apply(). One of duration 0 is applied once, with a progress of 1.
// An action runs on one node at a time, and may be run again once it is over.
class Action : public Object {
public:
    explicit Action(float duration = 0) : m_duration(duration > 0 ? duration : 0) {}

    float duration() const { return m_duration; }

protected:
    // Called when the action's turn comes; the place to note where the target stands.
    virtual void onStart() {}
    // Progress runs from 0 to 1 and ends on exactly 1; an ease may overshoot on the way.
    virtual void apply(float progress) = 0;
    // Moves on by `dt`; true when the action is over.
    virtual bool step(float dt);

    Node& target() const { return *m_target; }

    // For actions made of others.
    void startPart(Action& part) const;
    static void applyPart(Action& part, float progress) { part.apply(progress); }
    // True once a step has stopped the whole action, whose later steps must then not run.
    bool isStopped() const { return m_whole->m_stopped; }

private:
    friend class Node;

    void start(Node& target, const Action& whole);

    float m_duration;
    float m_elapsed = 0;
    Node* m_target = nullptr;
    const Action* m_whole = this;
    bool m_stopped = false;
};

}  // namespace engine
