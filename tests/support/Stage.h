// A running, empty scene of 320 x 480 points, without a surface.
#pragma once

#include "engine/scene/Director.h"

namespace test {

// Runs its own scene on the shared Director for as long as the object lives. The constructor sets
// the sizes before it runs the scene, and the destructor puts null in its place, so that the next
// test does not find this one's nodes running. Both end with an update of zero seconds, which lets
// no time pass.
class Stage {
public:
    Stage() {
        director.setFrameSize({320, 480});
        director.setDesignResolution({320, 480}, engine::ResolutionPolicy::ShowAll);
        director.runScene(scene);
        director.update(0);
    }

    ~Stage() {
        director.runScene(nullptr);
        director.update(0);
    }

    template <class T, class... Args>
    engine::Handle<T> add(Args&&... args) {
        const auto node = engine::make<T>(std::forward<Args>(args)...);
        scene->addChild(node);
        return node;
    }

    void touch(engine::TouchPhase phase, engine::Vec2 world) { director.touch(phase, 0, director.worldToPixel(world)); }

    void tap(engine::Vec2 world) {
        touch(engine::TouchPhase::Began, world);
        touch(engine::TouchPhase::Ended, world);
    }

    engine::Director& director = engine::Director::instance();
    const engine::Handle<engine::Scene> scene = engine::make<engine::Scene>();
};

}  // namespace test

// Evaluates `actual` once, and the do-while makes the two checks a single statement, fit for an if
// without braces.
#define EXPECT_POINT(actual, wantX, wantY)    \
    do {                                      \
        const engine::Vec2 point = (actual);  \
        EXPECT_NEAR(point.x, (wantX), 0.01f); \
        EXPECT_NEAR(point.y, (wantY), 0.01f); \
    } while (false)
