/*
 * Drives a small scene through a director without a main loop: tests add nodes, change them and
 * read back positions, order or counts. Time passes in director.update, which also lets go of
 * removed nodes and runs posted work.
 */
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/Notifications.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

struct SceneGraph : testing::Test, test::Stage {};

TEST_F(SceneGraph, ConvertsBetweenSpacesThroughAnchorScaleAndRotation) {
    const auto node = add<Node>();
    node->setSize({40, 20});
    node->setAnchor({0.5f, 0.5f});
    node->setPosition({100, 100});
    node->setScale(2);
    node->setRotation(90);
    // The point lies (20, 0) from the anchor; scale 2 makes that (40, 0) and a clockwise quarter
    // turn (0, -40), hence (100, 60).
    EXPECT_POINT(node->toWorld({40, 10}), 100, 60);
    EXPECT_POINT(node->toLocal({100, 60}), 40, 10);
    EXPECT_NEAR(node->worldBounds().size.height, 80, 0.01);

    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({100, 100}));

    const auto layer = add<Layer>();
    layer->setScale(0.5f);
    // The layer shrinks about its middle, (160, 240), so its corner moves halfway there.
    EXPECT_POINT(layer->toWorld({0, 0}), 80, 120);
}

TEST_F(SceneGraph, OrdersChildrenByZThenArrival) {
    const auto a = add<Node>(), b = add<Node>(), c = add<Node>();
    c->setZOrder(-1);
    // Setting the order counts as a new arrival, so a now follows b.
    a->setZOrder(0);
    EXPECT_TRUE(scene->children() == (std::vector{c, b, a}));
}

TEST_F(SceneGraph, RelativePlacesFollowTheParentUntilSetOutright) {
    const auto node = add<Node>();
    node->setRelativePosition({{1, 0.5f}, {-10, 0}});
    node->setRelativeSize({{1, 1}, {}});
    node->setFit({160, 0});
    EXPECT_EQ(node->size().width, 160);
    EXPECT_EQ(node->scale().x, 2);

    director.setFrameSize({1920, 1080});
    director.setDesignResolution({480, 320}, ResolutionPolicy::FixedHeight);
    // 1080 / 320 gives 3.375 pixels to the point, so the parent is 568.89 wide, less the offset of
    // 10.
    EXPECT_POINT(node->position(), 558.89f, 160);

    node->setPosition({5, 5});
    director.setDesignResolution({480, 320}, ResolutionPolicy::ShowAll);
    EXPECT_POINT(node->position(), 5, 5);
    // 480 points take 1620 of the 1920 pixels, which leaves 150 on each side; pixel rows count
    // downwards.
    EXPECT_POINT(director.pixelToWorld({150, 0}), 0, 320);
}

TEST_F(SceneGraph, ARemovedNodeLivesToTheEndOfTheFrame) {
    const Weak<Node> node = add<Node>();
    bool called = false;
    const auto callback = whileAlive(node.get(), [&] { called = true; });
    node.get()->removeFromParent();
    EXPECT_TRUE(node.get());

    director.update(0);
    callback();
    EXPECT_FALSE(node.get());
    EXPECT_FALSE(called);
}

TEST_F(SceneGraph, CallbacksMayWithdrawThemselvesAndTimersFireOnce) {
    int frames = 0, timers = 0, notices = 0;
    Subscription each = director.scheduler().everyFrame([&](float) {
        if (++frames == 2) each = {};
    });
    const Subscription once = director.scheduler().after(1.5f, [&] { ++timers; });
    Subscription observer = Notifications::observe("news", [&] {
        // The callback gives up its own subscription and still uses its captures afterwards.
        observer = {};
        ++notices;
    });
    for (int frame = 1; frame <= 4; ++frame) {
        director.update(1);
        Notifications::post("news");
        EXPECT_EQ(timers, frame >= 2);
    }
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(notices, 1);
}

TEST_F(SceneGraph, ThreadedWorkRunsWhilePausedAndTheSchedulerDoesNot) {
    int frames = 0, done = 0;
    const Subscription each = director.scheduler().everyFrame([&](float) { ++frames; });
    director.pause();
    std::thread other([&] {
        // The jobs run inside update, on the test's own thread, so a plain int will do.
        for (int i = 0; i < 100; ++i) director.post([&] { ++done; });
    });
    while (done < 100) director.update(1);
    other.join();
    EXPECT_EQ(frames, 0);
    director.resume();
}

}  // namespace
