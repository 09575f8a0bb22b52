/*
 * Proves that a frame redrawing only what changed leaves the same pixels as one redrawing
 * everything. The fixture sets up a small scene and draws it once, so each test starts from a
 * filled surface. A test then makes a change, draws, and asks the renderer whether that frame was
 * whole, what it cost, or how often a texture was painted. Changes within a test add up, since all
 * of them act on the same scene.
 */
#include <atomic>
#include <functional>

#include <gtest/gtest.h>

#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Label.h"
#include "engine/input/Button.h"
#include "tests/engine/graphics/Colors.h"
#include "tests/support/Canvas.h"

namespace test {
namespace {

using namespace engine;

// A few nodes apart from each other, one of them in a moved parent, and text.
struct PartialFrames : testing::Test, Canvas {
    // The members below are already built when this body runs. The closing draw puts the new nodes
    // on the surface, so that a test's first frame has only the test's own change to show.
    PartialFrames() {
        group->setPosition({150, 300});
        scene->addChild(group);
        label->setPosition({20, 440});
        scene->addChild(label);
        draw();
    }

    // After `change`, draws what has changed and then everything: both must look alike.
    void expectLikeWholeFrame(const std::function<void()>& change, bool partial = true) {
        change();
        const Picture drawn = draw();
        // Must be read before the second draw, which replaces the record of the last frame.
        EXPECT_EQ(Renderer::instance().lastFrame().whole, !partial);
        // Makes the next frame whole even though nothing has changed since the last one.
        director.requestDraw();
        const Picture whole = draw();
        EXPECT_TRUE(drawn == whole) << "the frame that drew only what changed looks otherwise";
    }

    const Handle<ColorLayer> red = place<ColorLayer>(*scene, {{10, 10}, {40, 40}}, kRed);
    const Handle<ColorLayer> blue = place<ColorLayer>(*scene, {{200, 20}, {60, 30}}, kBlue);
    // Has to be declared before inGroup, which is placed in it while the members are being
    // initialised.
    const Handle<Node> group = make<Node>();
    const Handle<ColorLayer> inGroup = place<ColorLayer>(*group, {{0, 0}, {50, 50}}, kGreen);
    const Handle<Label> label = make<Label>("12:00");
};

// Too large to share the atlas, so that GL holds few of its kind while it is not drawn.
class LargePicture : public Node {
public:
    // Counts how often the texture had to be painted. Atomic because a painter may run on another
    // thread.
    std::atomic<int> paints = 0;

private:
    void draw(Renderer& renderer, const DrawState& state) override {
        renderer.draw({state, bounds(), m_texture->region()});
    }

    Handle<Texture> m_texture = make<Texture>([this](Bitmap& canvas) {
        canvas.reset(600, 600, {0, 0, 255, 255});
        ++paints;
    });
};

// Frames that draw only where something changed leave it on the surface, where the next whole frame needs it again.
TEST_F(PartialFrames, LeaveInGlWhatTheLastWholeFrameDrewButNotWhatNoLongerShows) {
    // The picture spans y 100 to 160, while red stays within y 10 to 50 as it moves. No partial
    // frame below therefore touches the picture.
    const auto picture = place<LargePicture>(*scene, {{60, 100}, {60, 60}});
    const auto partialFrames = [&] {
        for (const float x : {20.0f, 30.0f, 40.0f}) {
            red->setPosition({x, 10});
            draw();
            // A failure here leaves only this lambda, not the whole test.
            ASSERT_FALSE(Renderer::instance().lastFrame().whole);
        }
    };
    const auto wholeFrame = [&] {
        director.requestDraw();
        draw();
    };
    wholeFrame();
    partialFrames();
    wholeFrame();
    // Three frames went by without drawing the picture, yet the whole frame after them found its
    // texture still there. Only the first frame painted it.
    EXPECT_EQ(picture->paints, 1);

    picture->setVisible(false);
    // This whole frame goes without the picture, so its texture is no longer worth keeping and
    // showing it again costs a second painting.
    wholeFrame();
    partialFrames();
    picture->setVisible(true);
    wholeFrame();
    EXPECT_EQ(picture->paints, 2) << "kept while it did not show";
}

TEST_F(PartialFrames, LookLikeWholeFramesWhateverChanged) {
    const Handle<ColorLayer> added = make<ColorLayer>(kBlue);
    added->setSize({30, 30});
    const auto move = [](Handle<ColorLayer> node, float x, float y) {
        return [node, x, y] { node->setPosition({x, y}); };
    };
    // The order matters, as each entry starts from what the one before left: "shown again" needs
    // "hidden", and "removed" needs "added". In "moved onto another", red comes to span x 210 to
    // 250 and so lies over blue, at 200 to 260.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved", move(red, 30, 60)},
        {"moved onto another", move(red, 210, 25)},
        {"moved off the screen", move(blue, 400, 20)},
        {"recoloured", [&] { red->setColor(kGreen); }},
        {"faded", [&] { red->setOpacity(100); }},
        {"hidden", [&] { inGroup->setVisible(false); }},
        {"shown again", [&] { inGroup->setVisible(true); }},
        {"the parent moved", [&] { group->setX(100); }},
        {"the parent scaled", [&] { group->setScale(1.5f); }},
        {"brought behind", [&] { red->setZOrder(-1); }},
        {"added", [&] { scene->addChild(added); }},
        {"removed", [&] { added->removeFromParent(); }},
        {"text changed", [&] { label->setText("12:01"); }},
        {"two far apart",
         [&] {
             // The second pair of brackets runs the returned function at once, so both moves fall
             // into one frame.
             move(red, 10, 10)();
             move(inGroup, 5, 5)();
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        expectLikeWholeFrame(change);
    }
}

TEST_F(PartialFrames, AButtonsPressedLookIsDrawnWhereItShows) {
    const auto button = place<Button>(*scene, {{100, 100}, {80, 40}});
    place<ColorLayer>(*button, {{0, 0}, {80, 40}}, kRed);
    // Draws the button's arrival first, so that the frames compared below differ by its pressed
    // look alone.
    draw();
    expectLikeWholeFrame([&] { touch(TouchPhase::Began, {140, 120}); });
    expectLikeWholeFrame([&] { touch(TouchPhase::Ended, {140, 120}); });
}

TEST_F(PartialFrames, AreNotUsedWhenMostOfTheScreenOrANewSurfaceIsInvolved) {
    {
        SCOPED_TRACE("most of the screen");
        expectLikeWholeFrame([&] { red->setSize({315, 470}); }, false);
    }
    SCOPED_TRACE("a new surface");
    // The surface is replaced when the window's size changes, and what it holds is unknown.
    expectLikeWholeFrame(
        [&] {
            gl.resize(320, 480);
            red->setPosition({40, 40});
        },
        false);
    expectLikeWholeFrame(
        [&] {
            // These layers cover a strip of just 60 by 1, so it is the number of changes, not
            // their area, that calls for a whole frame here.
            for (int i = 0; i < 60; ++i) place<ColorLayer>(*scene, {{float(i), 0}, {1, 1}}, kBlue);
        },
        false);
}

TEST_F(PartialFrames, DrawNothingWhenWhatChangedIsNotSeen) {
    blue->setVisible(false);
    draw();
    // Blue is hidden and its hiding already drawn, so moving it must not ask for a frame.
    blue->setPosition({0, 0});
    EXPECT_FALSE(director.needsDraw());
    // Red now ends at x -60, outside the screen, but its old place still has to be cleared.
    expectLikeWholeFrame([&] { red->setPosition({-100, 10}); });

    // From one place off the screen to another: the frame has nothing to draw. The comparison
    // above ended with a whole frame, so finding a partial one here shows that a new frame was
    // made.
    red->setPosition({-200, 10});
    draw();
    EXPECT_FALSE(Renderer::instance().lastFrame().whole);
    EXPECT_EQ(Renderer::instance().lastFrame().drawCalls, 0);
}

}  // namespace
}  // namespace test
