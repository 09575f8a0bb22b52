/*
 * Runs particle systems through simulated time and checks when they emit, stop, leave the scene
 * and cease to ask for frames. Systems are set up through named text properties, and time passes
 * in fixed steps without drawing, so a test draws only where it needs pixels.
 */
#include <gtest/gtest.h>

#include "engine/graphics/ParticleSystem.h"
#include "engine/layout/Property.h"
#include "tests/engine/graphics/Colors.h"
#include "tests/support/Canvas.h"

namespace test {
namespace {

using namespace engine;

struct Particles : testing::Test, Canvas {
    Handle<ParticleSystem> system(std::initializer_list<std::pair<const char*, const char*>> attributes) {
        const auto node = add<ParticleSystem>();
        for (const auto& [name, value] : attributes) EXPECT_TRUE(node->setProperty(name, Property(value))) << name;
        return node;
    }

    // Each frame lasts 0.02 seconds, so 50 of them make one second.
    void run(int frames) {
        while (frames-- > 0) director.update(0.02f);
    }
};

TEST_F(Particles, AFiniteSystemEmitsItsCountAndThenLeaves) {
    for (const char* duration : {"0", "0.25"}) {
        const auto node = system({{"count", "20"}, {"duration", duration}, {"remove-when-finished", "true"}});
        // After 0.4 seconds both durations are over, and none of the 20 particles has died yet.
        run(20);
        EXPECT_EQ(node->particleCount(), 20);
        EXPECT_FALSE(node->isEmitting());
        run(50);
        EXPECT_EQ(node->parent(), nullptr);
    }
}

TEST_F(Particles, AnEndlessSystemRunsUntilStoppedAndThenCostsNoFrames) {
    const auto node = system({{"count", "10"}});
    run(200);
    EXPECT_NEAR(node->particleCount(), 10, 1);
    node->stop();
    run(60);
    draw();
    // One more update after the draw must leave nothing new to show.
    run(1);
    EXPECT_FALSE(director.needsDraw());
    node->restart();
    run(10);
    EXPECT_GT(node->particleCount(), 0);
}

TEST_F(Particles, OnlyFreeOnesStayBehind) {
    for (const bool free : {true, false}) {
        const auto node =
            system({{"duration", "0"}, {"speed", "0"}, {"colors", "#ff0000"}, {"free", free ? "true" : "false"}});
        node->setPosition({50, 50});
        // Emits at x 50 before the node moves. With no speed, a free particle stays there and a
        // bound one follows to 200.
        run(1);
        node->setPosition({200, 50});
        EXPECT_EQ(draw().at(free ? 50 : 200, 50), seen(kRed));
        node->removeFromParent();
    }
}

}  // namespace
}  // namespace test
