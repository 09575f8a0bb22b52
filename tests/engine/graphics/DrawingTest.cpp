/*
 * Builds small scenes of layers, sprites, labels, clips and particles, draws them and compares
 * pixels, pixel counts and the number of draw calls. Pixels are counted from the lower left, while
 * the painted pictures count theirs from the top left. Most expected counts are areas worked out
 * from the rectangles. Two helper nodes add a custom shader and a record of when textures are
 * painted.
 */
#include <atomic>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/graphics/BitmapLabel.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ShapeNode.h"
#include "engine/layout/Property.h"
#include "engine/platform/Files.h"
#include "tests/engine/graphics/Colors.h"
#include "tests/support/Canvas.h"
#include "tests/support/Paths.h"

namespace test {
namespace {

using namespace engine;

constexpr Rect kScreen{{}, {320, 480}};

struct Drawing : testing::Test, Canvas {
    // The image is set after the node is placed, and the rectangle decides the size drawn: a
    // picture of 30 points may be shown at 10.
    template <class T = Sprite>
    Handle<T> sprite(Node& parent, Rect rect, Handle<Image> image) {
        const auto node = place<T>(parent, rect);
        node->setImage(image);
        return node;
    }

    // Marked in one quarter only, so a flip or an upside-down picture changes which corner is red.
    const Handle<Image> topLeftRed = paintedImage([](int x, int y) { return x < 15 && y < 15 ? kRed : kClear; });
};

// Shows its picture where `mask` is opaque.
class MaskedSprite : public Sprite {
public:
    // Must be set before the first draw, which renders it without a check for null.
    Handle<Node> mask;

private:
    void draw(Renderer& renderer, const DrawState& state) override {
        // Built at the first draw, and again whenever the program is no longer usable, as after a
        // lost context.
        if (!m_program.isUsable()) build();
        // The mask is rendered anew at each draw, so its current state counts. A failure leaves
        // this function and draws nothing.
        ASSERT_TRUE(m_texture->render(*mask));
        m_program.use();
        // A uniform is set on the program in use, so use has to come first. Unit 1 leaves unit 0
        // to the sprite's own picture.
        glUniform1i(m_program.uniform("u_mask"), 1);
        // The corners from 0 to 1 spread the whole mask texture over the quad, whatever part of an
        // atlas the sprite's own coordinates name.
        renderer.drawWith(m_program, quad(renderer, state), m_texture->region().glName, Quad::cornersOf({{}, {1, 1}}));
    }

    void build() {
        // The source uses u_matrix without declaring it, so the declaration has to come from
        // compile.
        m_program.compile(
            "attribute vec4 a_position; attribute vec2 a_base, a_mask; varying vec4 v;"
            "void main() { gl_Position = u_matrix * a_position; v = vec4(a_base, a_mask); }",
            "precision highp float; uniform sampler2D u_base, u_mask; varying vec4 v;"
            "void main() { gl_FragColor = texture2D(u_base, v.xy) * texture2D(u_mask, v.zw).a; }");
        // Attribute locations take effect when a program is linked, so they are bound before that.
        m_program.bindAttribute("a_position", Program::kPosition);
        m_program.bindAttribute("a_base", Program::kTexCoord);
        m_program.bindAttribute("a_mask", Program::kSecondTexCoord);
        m_program.link();
    }

    Program m_program;
    Handle<RenderTexture> m_texture = make<RenderTexture>(Size{30, 30});
};

// Its texture counts the times that any of its kind has been painted, and it notes how many it saw when drawn.
class CountingPaints : public Node {
public:
    // Shared by all nodes of this type and kept between tests, so a test resets it before it
    // counts.
    static inline std::atomic<int> s_painted = 0;
    // Stays -1 until the node is really drawn.
    int paintedWhenDrawn = -1;

private:
    void draw(Renderer& renderer, const DrawState& state) override {
        // The region is asked for in the measuring pass too, but the count is noted only when
        // drawing.
        const TextureRegion& region = m_texture->region();
        if (!renderer.isMeasuring()) paintedWhenDrawn = s_painted;
        renderer.draw({state, bounds(), region});
    }

    Handle<Texture> m_texture = make<Texture>([](Bitmap& canvas) {
        canvas.reset(2, 2, {0, 255, 0, 255});
        ++s_painted;
    });
};

TEST_F(Drawing, AWholeFramePaintsWhatItNeedsBeforeItDrawsEvenUnderAClip) {
    const auto clip = place<ClippingNode>(*scene, {{10, 10}, {100, 100}});
    const Handle<CountingPaints> inside[] = {place<CountingPaints>(*clip, {{20, 20}, {10, 10}}),
                                             place<CountingPaints>(*clip, {{40, 20}, {10, 10}})};
    CountingPaints::s_painted = 0;
    draw();
    // Were textures painted one by one as nodes are drawn, the first node would note 1.
    for (const auto& node : inside) EXPECT_EQ(node->paintedWhenDrawn, 2);
}

TEST_F(Drawing, FollowsZOrderAndBlends) {
    // Added first but raised, so it must cover the red layer that follows. The others share one
    // level and are drawn in the order they were added.
    place<ColorLayer>(*scene, {{0, 0}, {20, 20}}, kGreen)->setZOrder(1);
    place<ColorLayer>(*scene, {{0, 0}, {100, 20}}, kRed);
    place<ColorLayer>(*scene, {{40, 0}, {20, 20}}, Color{0, 0, 255, 128});
    sprite(*scene, {{60, 0}, {20, 20}}, plainImage(kGreen))->setBlend(Blend::Additive);

    const Picture picture = draw();
    EXPECT_EQ(picture.at(10, 10), seen(kGreen));
    EXPECT_EQ(picture.at(30, 10), seen(kRed));
    // Blue at 128 of 255 leaves 127 of the red. The additive green leaves the red whole, which
    // gives yellow.
    EXPECT_TRUE(picture.at(50, 10).isNear({127, 0, 128}));
    EXPECT_EQ(picture.at(70, 10), (Pixel{255, 255, 0}));
}

// It draws on the corner pixel, which a half-clear layer shows through.
TEST_F(Drawing, ReadyingTheFirstDrawLeavesTheSurfaceAndTheNextFrameAsTheyWere) {
    place<ColorLayer>(*scene, {{0, 0}, {20, 20}}, Color{0, 0, 255, 128});
    const Picture before = draw();
    const int drawCallsBefore = drawCalls();

    Renderer::instance().readyFirstDraw();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Captured without drawing again, so this sees what the call itself left on the surface. The
    // draw after it shows whether any state was left over.
    EXPECT_EQ(gl.capture(), before);
    EXPECT_EQ(draw(), before);
    EXPECT_EQ(drawCalls(), drawCallsBefore);
}

TEST_F(Drawing, ATreeHeldForAFrameIsDrawnFromTheNext) {
    place<ColorLayer>(*scene, {{0, 0}, {20, 20}}, kRed);
    const auto held = place<ColorLayer>(*scene, {{0, 0}, {20, 20}}, kGreen);
    place<ColorLayer>(*held, {{20, 0}, {20, 20}}, kGreen);
    held->drawFromNextFrame();
    held->drawFromNextFrame();  // once is as many times

    // The first update still holds the tree, its child included, so the red layer shows and x = 30
    // stays empty.
    director.update(0);  // as after a touch, in the frame that built the tree
    Picture picture = draw();
    EXPECT_EQ(picture.at(10, 10), seen(kRed));
    EXPECT_EQ(picture.at(30, 10), seen(kClear));
    director.update(0);
    EXPECT_TRUE(director.needsDraw());
    picture = draw();
    EXPECT_EQ(picture.at(10, 10), seen(kGreen));
    EXPECT_EQ(picture.at(30, 10), seen(kGreen));
}

TEST_F(Drawing, ThePictureKeptWhileATreeIsHeldGivesWayToAWholeFrame) {
    place<ColorLayer>(*scene, {{0, 0}, {20, 20}}, kRed);
    draw();
    // This layer is not held and would call for a draw by itself, but it has to wait with the kept
    // picture and appear together with the held one.
    place<ColorLayer>(*scene, {{20, 0}, {20, 20}}, kRed);
    const auto held = place<ColorLayer>(*scene, {{0, 0}, {20, 20}}, kGreen);
    held->drawFromNextFrame();
    director.keepPictureWhileHeld();

    director.update(0);
    EXPECT_FALSE(director.needsDraw());
    director.update(0);
    ASSERT_TRUE(director.needsDraw());
    const Picture picture = draw();
    EXPECT_EQ(picture.at(10, 10), seen(kGreen));
    EXPECT_EQ(picture.at(30, 10), seen(kRed));
}

TEST_F(Drawing, SpriteStandsUprightAndFlips) {
    const auto node = sprite(*scene, {{}, {30, 30}}, topLeftRed);
    EXPECT_EQ(draw().at(5, 25), seen(kRed));
    node->setFlipped(true, false);
    EXPECT_EQ(draw().at(25, 25), seen(kRed));
    // Replaces both flips, so the horizontal one is undone and red goes to the lower left.
    node->setFlipped(false, true);
    EXPECT_EQ(draw().at(5, 5), seen(kRed));
    EXPECT_EQ(draw().count(seen(kRed)), 15 * 15);
}

TEST_F(Drawing, NineSliceKeepsItsCorners) {
    // The red patch of 4 by 6 lies within the fixed corner, so it keeps its 24 pixels. Plain
    // stretching from 30 by 30 to 200 by 100 would make it about 27 by 20.
    const auto corner = paintedImage([](int x, int y) { return x < 4 && y < 6 ? kRed : kBlue; }, {8, 10, 3, 3});
    sprite<NineSlice>(*scene, {{}, {200, 100}}, corner);

    const Picture picture = draw();
    EXPECT_EQ(picture.at(1, 98), seen(kRed));
    EXPECT_EQ(picture.count(seen(kRed)), 4 * 6);
    EXPECT_EQ(picture.count(seen(kBlue)), 200 * 100 - 4 * 6);
}

TEST_F(Drawing, SpritesLabelsAndPerspectiveShareOneCall) {
    for (int i = 0; i < 52; ++i) {
        const auto card = sprite(*scene, {{0, 200.0f + i}, {40, 56}}, plainImage(kBlue));
        card->addChild(make<Label>(std::to_string(i)));
    }
    // w grows from 1 to 2 across the square, so its far edge is drawn at x = 50 and is half as tall.
    sprite(*scene, {{}, {100, 100}}, plainImage(kRed))->setProjection(Transform{{{1, 0, 0}, {0, 1, 0}, {0.01f, 0, 1}}});

    const Picture picture = draw();
    // Labels and cards alternate in drawing order, so a single call is possible only if their
    // pictures share a texture and the projected square needs no state of its own.
    EXPECT_EQ(drawCalls(), 1);
    // The heights run from 100 to 50 over a width of 50, so the mean of 75 gives the area.
    EXPECT_NEAR(picture.count(seen(kRed)), 50 * 75, 50);
}

TEST_F(Drawing, ScissorsNestAndEnd) {
    setPixelsPerPoint(2);
    const auto outer = place<ClippingNode>(*scene, {{10, 10}, {50, 50}});
    // The inner clip spans 50 to 100 by 40 to 90 on the screen, and the outer one 10 to 60 both
    // ways. What they share is 10 by 20 points, or 20 by 40 pixels.
    place<ColorLayer>(*place<ClippingNode>(*outer, {{40, 30}, {50, 50}}), kScreen, kRed);
    // Drawn after the clips and outside them, so it is whole only if the scissor has ended.
    place<ColorLayer>(*scene, {{100, 100}, {10, 10}}, kGreen);

    const Picture picture = draw();
    EXPECT_EQ(picture.at(100, 80), seen(kRed));
    EXPECT_EQ(picture.count(seen(kRed)), 20 * 40);
    EXPECT_EQ(picture.count(seen(kGreen)), 20 * 20);
}

TEST_F(Drawing, StencilsNestAndLeaveNothingBehind) {
    // The clip has no size of its own. The stencil is given in the clip's coordinates and must not
    // show, hence no red is expected.
    const auto clipped = [&](Node& parent, Rect area, float threshold) {
        const auto clip = place<ClippingNode>(parent, {});
        clip->setStencil(sprite(*clip, area, topLeftRed));
        clip->setAlphaThreshold(threshold);
        return clip;
    };
    // A threshold of 1 takes the stencil's whole rectangle, clear parts included.
    const auto whole = clipped(*scene, {{}, {30, 30}}, 1);
    place<ColorLayer>(*whole, kScreen, kBlue);
    // At 0.5 only the opaque quarter counts, 20 to 35 by 15 to 30. The outer stencil ends at x =
    // 30, which leaves 10 by 15.
    place<ColorLayer>(*clipped(*whole, {{20, 0}, {30, 30}}, 0.5f), kScreen, kGreen);

    const auto disc = place<ClippingNode>(*scene, {});
    const auto shape = make<ShapeNode>();
    // A radius of half the side makes a disc. Any stencil value left by the clips before it would
    // spoil its area.
    shape->addRoundedRect({{100, 100}, {100, 100}}, 50);
    disc->setStencil(shape);
    place<ColorLayer>(*disc, kScreen, kWhite);

    const Picture picture = draw();
    EXPECT_EQ(picture.count(seen(kRed)), 0);
    EXPECT_EQ(picture.count(seen(kGreen)), 10 * 15);
    EXPECT_EQ(picture.count(seen(kBlue)), 30 * 30 - 10 * 15);
    EXPECT_NEAR(picture.count(seen(kWhite)), kPi * 50 * 50, 60);
}

TEST_F(Drawing, HiddenMaskShapesASpriteInsideAClip) {
    // The sprite starts at the clip's corner and the mask lets 15 by 15 through, of which the clip
    // keeps a width of 10.
    const auto clip = place<ClippingNode>(*scene, {{100, 100}, {10, 30}});
    const auto masked = sprite<MaskedSprite>(*clip, {{}, {30, 30}}, plainImage(kGreen));
    masked->mask = sprite(*scene, {{}, {30, 30}}, topLeftRed);
    masked->mask->setVisible(false);

    const Picture picture = draw();
    EXPECT_EQ(picture.at(105, 125), seen(kGreen));
    EXPECT_EQ(picture.count(seen(kGreen)), 10 * 15);
    EXPECT_FALSE(director.needsDraw());
    // Although hidden, the mask shapes what is seen, so moving it must ask for a new frame.
    masked->mask->setX(5);
    EXPECT_TRUE(director.needsDraw());
}

TEST_F(Drawing, EverythingComesBackAfterALostContext) {
    const auto clip = place<ClippingNode>(*scene, {});
    clip->setStencil(sprite(*clip, {{}, {300, 300}}, topLeftRed));
    clip->setAlphaThreshold(0.5f);
    sprite(*clip, kScreen, make<Image>(Bitmap(600, 600, {0, 0, 255, 255})));
    add<Label>("Solitaire")->setPosition({100, 50});
    sprite<MaskedSprite>(*scene, {{}, {30, 30}}, plainImage(kGreen))->mask = clip->stencil();
    const auto corner = paintedImage([](int x, int y) { return x < 4 && y < 6 ? kRed : kGreen; }, {8, 10, 3, 3});
    sprite<NineSlice>(*scene, {{200, 300}, {100, 60}}, corner);
    const auto shape = add<ShapeNode>();
    shape->addRoundedRect({{200, 400}, {100, 60}}, 20, kWhite);
    // The label finds this picture from its style's prefix, an underscore and the character.
    Image::define("test/digit_7.png", plainImage(kRed));
    const auto digits = place<BitmapLabel>(*scene, {{20, 400}, {100, 0}});
    digits->setStyle({"test/digit", 10, TextAlign::Left});
    digits->setText("777");
    const auto sparks = add<ParticleSystem>();
    for (const auto& [name, value] : {std::pair{"count", "30"}, {"duration", "0"}, {"colors", "#ff00ff"}}) {
        sparks->setProperty(name, Property(value));
    }
    sparks->setPosition({250, 200});
    // Time advances before the first draw and not between the two, so the particles must look the
    // same in both.
    director.update(0.1f);

    const Picture before = draw();
    ASSERT_GT(before.count(seen(kBlue)), 0);
    // Three digits of 10 by 10 and the corner of the nine-slice. These checks make sure that the
    // parts were drawn at all, since two empty pictures would also be equal.
    ASSERT_EQ(before.count(seen(kRed)), 3 * 10 * 10 + 4 * 6);
    // The rounded shape covers 6000 less about 343 for its corners, so some 5657 pixels.
    ASSERT_GT(before.count(seen(kWhite)), 5600);
    ASSERT_GT(before.count(Pixel{255, 0, 255}), 0);
    loseContext();
    EXPECT_TRUE(draw() == before);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Drawing, AFullAtlasMakesRoomAndRepaints) {
    std::vector<Handle<Image>> images;
    // The red value identifies each image and goes up to 230, which still fits a byte.
    for (int i = 0; i < 24; ++i) images.push_back(make<Image>(Bitmap(250, 250, {std::uint8_t(i * 10), 0, 0, 255})));
    const auto shown = sprite(*scene, {{}, {10, 10}}, nullptr);
    sprite(*scene, {{10, 0}, {10, 10}}, plainImage(kGreen));

    for (int i = 0; i < 30; ++i) {
        // The last six rounds show the first images again, which may have lost their place and
        // must then be repainted. The green picture has to survive each time room is made.
        shown->setImage(images[i % 24]);
        const Picture picture = draw();
        ASSERT_EQ(picture.at(5, 5).r, i % 24 * 10);
        ASSERT_EQ(picture.at(15, 5), seen(kGreen));
        ASSERT_EQ(drawCalls(), 1);
    }

    // More in one frame than the atlas holds.
    for (int i = 0; i < 24; ++i) sprite(*scene, {{i * 10.0f, 100}, {10, 10}}, images[i]);
    const Picture picture = draw();
    // Only the colours are checked here, not the number of calls.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(picture.at(i * 10 + 5, 105).r, i * 10);
}

TEST_F(Drawing, RenderTextureSavesAnUprightPngWithStraightAlpha) {
    const auto node = sprite(*scene, {{50, 50}, {30, 30}}, topLeftRed);
    node->setOpacity(128);
    const auto texture = make<RenderTexture>(node->size());
    const TempDir folder;
    // The node stands at (50, 50) in the scene, but is rendered from the texture's own corner.
    ASSERT_TRUE(texture->render(*node));
    ASSERT_TRUE(texture->savePng(folder.path() / "saved.png"));

    const Bitmap saved = Bitmap::decodePng(Files::read(folder.path() / "saved.png").value()).value();
    // Rows of the saved picture run from the top, so row 5 is red and row 25 clear. With straight
    // alpha, red stays 255 at an alpha of 128; premultiplied it would be 128.
    EXPECT_EQ(saved.row(5)[5].r, 255);
    EXPECT_EQ(saved.row(5)[5].a, 128);
    EXPECT_EQ(saved.row(25)[5].a, 0);
}

}  // namespace
}  // namespace test
