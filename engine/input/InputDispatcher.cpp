/*
 * Follows each finger from its first contact to its end and hands its events to the nodes that
 * hold it. A new touch is offered to the listeners in order, and those that accept it become
 * holders; later events go to holders alone. A node is released before it hears of an end or a
 * cancel, so a handler that cancels the same touch again does not reach it twice.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

// A handler may change any of the lists, so each walk is over a copy of handles and looks its finger up again.
namespace engine {
namespace {

// Erasing first keeps a node from being listed twice and makes one that listens again the latest.
// The lists hold plain pointers, so a node must be taken off before it is destroyed.
void setListed(std::vector<Node*>& list, Node& node, bool listed) {
    list.erase(std::remove(list.begin(), list.end(), &node), list.end());
    if (listed) list.push_back(&node);
}

bool hearsTouches(const Node& node) {
    return node.isInScene() && node.isTouchEnabled();
}

}  // namespace

void InputDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 location) {
    // A finger that comes down twice has lost its end on the way.
    if (phase == TouchPhase::Began || phase == TouchPhase::Cancelled) cancelTouch(id);
    if (phase == TouchPhase::Began) return begin({id, location, location, location});

    Finger* finger = find(id);
    if (!finger) return;
    finger->touch.previous = std::exchange(finger->touch.location, location);
    const Touch touch = finger->touch;
    for (const Handle<Node>& node : std::vector(finger->holders)) {
        // Checked for each node in turn, since the handler of an earlier holder may have cancelled
        // the touch for this one.
        if (phase == TouchPhase::Ended && release(id, node)) node->onTouchEnded(touch);
        if (phase == TouchPhase::Moved && holds(id, node)) node->onTouchMoved(touch);
    }
    if (phase != TouchPhase::Moved) forget(id);
}

void InputDispatcher::begin(const Touch& touch) {
    // Cancelling only empties the list of holders and leaves the finger itself, which would
    // otherwise be there twice under one id.
    forget(touch.id);
    m_fingers.push_back({touch, {}});

    // Reversed so that the latest comes first, which the stable sort keeps among equals. If A, B
    // and C started in that order with one priority and only A does not swallow, they are asked as
    // A, C, B.
    std::vector<Handle<Node>> asked(m_touchListeners.rbegin(), m_touchListeners.rend());
    std::stable_sort(asked.begin(), asked.end(), [](const Handle<Node>& a, const Handle<Node>& b) {
        return std::pair(a->touchPriority(), a->swallowsTouches()) <
               std::pair(b->touchPriority(), b->swallowsTouches());
    });
    for (const Handle<Node>& node : asked) {
        if (!hearsTouches(*node) || !node->onTouchBegan(touch)) continue;
        // The node may have left the scene or stopped listening while it accepted. It was not a
        // holder yet, so nothing else would tell it that the touch is over.
        if (hearsTouches(*node)) {
            claimTouch(touch.id, *node);
        } else {
            node->onTouchCancelled(touch);
        }
        if (node->swallowsTouches()) break;
    }
}

// The finger stays in the list, so `keeper` goes on hearing its moves and its end.
void InputDispatcher::cancelTouch(int id, const Node* keeper) {
    const Finger* finger = find(id);
    if (!finger) return;
    const Touch touch = finger->touch;
    for (const Handle<Node>& node : std::vector(finger->holders)) {
        if (node.get() != keeper && release(id, node)) node->onTouchCancelled(touch);
    }
}

void InputDispatcher::cancelAllTouches() {
    for (const Finger& finger : std::vector(m_fingers)) cancelTouch(finger.touch.id);
}

bool InputDispatcher::claimTouch(int id, Node& node) {
    Finger* finger = find(id);
    // A node listed twice would hear each move twice.
    if (!finger || holds(id, &node)) return false;
    finger->holders.emplace_back(&node);
    return true;
}

void InputDispatcher::dispatchBackKey() {
    for (const Handle<Node>& node : std::vector<Handle<Node>>(m_keyListeners.begin(), m_keyListeners.end())) {
        if (node->isInScene() && node->isBackKeyEnabled()) node->onBackKey();
    }
}

void InputDispatcher::listenForTouches(Node& node, bool listen) {
    setListed(m_touchListeners, node, listen);
    if (listen) return;
    // A node that stops listening in the middle of a touch would wait for an end that never comes,
    // so it is told now.
    for (const Finger& finger : std::vector(m_fingers)) {
        if (release(finger.touch.id, &node)) node.onTouchCancelled(finger.touch);
    }
}

void InputDispatcher::listenForBackKey(Node& node, bool listen) {
    setListed(m_keyListeners, node, listen);
}

InputDispatcher::Finger* InputDispatcher::find(int id) {
    for (Finger& finger : m_fingers) {
        if (finger.touch.id == id) return &finger;
    }
    return nullptr;
}

void InputDispatcher::forget(int id) {
    if (const Finger* finger = find(id)) m_fingers.erase(m_fingers.begin() + (finger - m_fingers.data()));
}

bool InputDispatcher::holds(int id, const Handle<Node>& node) {
    const Finger* finger = find(id);
    return finger && std::count(finger->holders.begin(), finger->holders.end(), node) > 0;
}

bool InputDispatcher::release(int id, const Handle<Node>& node) {
    if (!holds(id, node)) return false;
    auto& holders = find(id)->holders;
    holders.erase(std::find(holders.begin(), holders.end(), node));
    return true;
}

}  // namespace engine
