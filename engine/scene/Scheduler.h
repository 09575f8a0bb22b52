// Runs what happens in a frame: actions and timelines, then the nodes' update(), then plain callbacks.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Callbacks.h"
#include "engine/base/Handle.h"

namespace engine {

class Node;

class Scheduler {
public:
    [[nodiscard]] Subscription everyFrame(std::function<void(float dt)> callback);
    // Calls back once, after `seconds` of frames, which the game is woken for.
    [[nodiscard]] Subscription after(float seconds, std::function<void()> callback);

    void step(float dt);
    // Whether a node that is not paused runs actions or timelines.
    bool hasActions() const;

private:
    friend class Node;

    void animateNodes(float dt);
    void updateNodes(float dt);
    void listForUpdate(Node& node, bool listed);

    std::vector<Weak<Node>> m_animating;
    std::vector<Weak<Node>> m_updating;
    Callbacks<float> m_callbacks;
};

}  // namespace engine
