// Hands touches and the back key to the nodes that listen for them.
#pragma once

#include <vector>

#include "engine/base/Handle.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

// A new touch is offered by rising priority. Within one priority the nodes that do not swallow come first, and
// otherwise the latest to start listening.
class InputDispatcher {
public:
    void dispatchTouch(TouchPhase phase, int id, Vec2 location);
    // Every listening node hears the key, the earliest to start listening first.
    void dispatchBackKey();

    // Cancels the touch for every node that holds it, except `keeper`.
    void cancelTouch(int id, const Node* keeper = nullptr);
    void cancelAllTouches();
    // Makes `node` a holder of a touch in progress; false when it is one already or the touch is over.
    bool claimTouch(int id, Node& node);

private:
    friend class Node;

    struct Finger {
        Touch touch;
        std::vector<Handle<Node>> holders;
    };

    void listenForTouches(Node& node, bool listen);
    void listenForBackKey(Node& node, bool listen);
    Finger* find(int id);
    void begin(const Touch& touch);
    void forget(int id);
    bool holds(int id, const Handle<Node>& node);
    bool release(int id, const Handle<Node>& node);

    std::vector<Node*> m_touchListeners;
    std::vector<Node*> m_keyListeners;
    std::vector<Finger> m_fingers;
};

}  // namespace engine
