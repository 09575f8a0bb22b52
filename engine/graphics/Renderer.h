// Draws the scene graph with OpenGL ES 2.0.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Node;

class Renderer {
public:
    static Renderer& instance();

    // A fresh context is current: whatever an earlier one held is gone and must be made again.
    void contextCreated();
    // Clears the surface and draws `root`, if any, with world space (0, 0) to `visibleSize` filling `viewport`.
    void drawFrame(Node* root, Size frameSize, Rect viewport, Size visibleSize);
};

}  // namespace engine
