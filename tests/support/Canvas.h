// A stage with a surface to draw on.
#pragma once

#include "engine/graphics/Renderer.h"
#include "tests/support/GlContext.h"
#include "tests/support/Stage.h"

namespace test {

class Canvas : public Stage {
public:
    Canvas() { director.surfaceCreated(); }

    // A node whose lower left corner and size are those of `rect`.
    template <class T, class... Args>
    engine::Handle<T> place(engine::Node& parent, engine::Rect rect, Args&&... args) {
        const auto node = engine::make<T>(std::forward<Args>(args)...);
        node->setAnchor({});
        node->setPosition(rect.origin);
        node->setSize(rect.size);
        parent.addChild(node);
        return node;
    }

    Picture draw() {
        director.draw();
        return gl.capture();
    }

    void setPixelsPerPoint(int density) {
        gl.resize(320 * density, 480 * density);
        director.setFrameSize(engine::Size{320, 480} * float(density));
    }

    void loseContext() {
        gl.lose();
        director.surfaceCreated();
    }

    int drawCalls() const { return engine::Renderer::instance().lastFrame().drawCalls; }

    GlContext gl{320, 480};
};

}  // namespace test
