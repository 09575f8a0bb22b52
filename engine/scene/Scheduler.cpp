/*
 * Advances the scene by one time step: running actions and timelines first, then update(), then
 * the subscribed callbacks. Nodes are listed weakly and locked while they are called, so one may
 * vanish between steps but not during its own.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

Subscription Scheduler::everyFrame(std::function<void(float)> callback) {
    return m_callbacks.add(std::move(callback));
}

Subscription Scheduler::after(float seconds, std::function<void()> callback) {
    return everyFrame([seconds, callback = std::move(callback)](float dt) mutable {
        // The closure keeps its own countdown: 0.05 s in steps of 0.02 s fires on the third.
        seconds -= dt;
        if (seconds > 0) return Director::instance().wakeWithin(seconds);
        // Emptied before the call, so that it runs once even though the subscription stays in the
        // list.
        if (callback) std::exchange(callback, nullptr)();
    });
}

void Scheduler::step(float dt) {
    animateNodes(dt);
    updateNodes(dt);
    m_callbacks.run(dt);
}

// A node that begins to animate meanwhile lands in the new list, and so takes its first step in the next frame.
void Scheduler::animateNodes(float dt) {
    std::vector<Weak<Node>> nodes = std::exchange(m_animating, {});
    m_animating.reserve(nodes.size());
    for (Weak<Node>& weak : nodes) {
        const Handle<Node> node = weak.lock();
        if (node && node->animate(dt)) m_animating.push_back(std::move(weak));
    }
}

bool Scheduler::hasActions() const {
    const auto runs = [](const Weak<Node>& weak) {
        const Node* node = weak.get();
        // Paused nodes stay listed but do not count as running.
        return node && node->m_inScene && !node->m_paused;
    };
    return std::any_of(m_animating.begin(), m_animating.end(), runs);
}

void Scheduler::updateNodes(float dt) {
    for (const Weak<Node>& weak : std::vector(m_updating)) {
        const Handle<Node> node = weak.lock();
        // Checked again for each node, since an earlier update() may have removed, paused or
        // switched off a later one.
        if (node && node->m_inScene && node->m_updateEnabled && !node->m_paused) node->update(dt);
    }
}

void Scheduler::listForUpdate(Node& node, bool listed) {
    const auto isNode = [&](const Weak<Node>& other) { return other.get() == &node; };
    // Erasing first means that a node is never listed twice.
    m_updating.erase(std::remove_if(m_updating.begin(), m_updating.end(), isNode), m_updating.end());
    if (listed) m_updating.push_back(&node);
}

}  // namespace engine
