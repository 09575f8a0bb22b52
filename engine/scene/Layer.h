// Nodes the size of the screen.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Starts as large as the screen. Its position is that of its lower left corner, but it scales about its centre.
class Layer : public Node {
public:
    Layer();
};

// The root of what is on the screen. The director keeps it as large as the screen.
class Scene : public Layer {};

}  // namespace engine
