/*
 * Pushes small layouts as dialogs and checks masks, stencils and a fixed-width label through the
 * pixels and sizes they give. The fixture defines its two pictures by name before a layout can ask
 * for them. Each test first calls show, since the nodes it reads or looks up by name exist only
 * once the dialog is built.
 */
#include <gtest/gtest.h>

#include "Classes/View/Widgets/VQFixWidthLabel.h"
#include "engine/graphics/Image.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/Screens.h"

using namespace engine;

namespace test {
namespace {

constexpr Pixel kRed{255, 0, 0};
constexpr Pixel kBackground{0, 0, 0};

class LayoutNodes : public testing::Test {
protected:
    LayoutNodes() {
        Image::define("red.png", make<Image>(Bitmap(100, 100, {255, 0, 0, 255})));
        Bitmap leftHalf(100, 100, {0, 0, 0, 0});
        // Only the left 50 of 100 columns become opaque, so with the picture centred on x = 160
        // they cover 110 to 160.
        for (int y = 0; y < 100; ++y) std::fill_n(leftHalf.row(y), 50, Bitmap::Pixel{255, 255, 255, 255});
        Image::define("half.png", make<Image>(leftHalf));
    }
    void show(const std::string& nodes) {
        VQCCBDialog::Push(
            files.write("nodes", R"(<VQCCBDialog><color-layer color="#000000"/>)" + nodes + "</VQCCBDialog>"));
        game.step(2);  // a pushed dialog is drawn from the frame after the one that builds it
    }

    Game game;
    LayoutFiles files;
};

TEST_F(LayoutNodes, AMaskSpriteFollowsItsMaskAlsoInANewContext) {
    show(R"(<node><sprite name="mask" image="half.png" visible="false"/><VQMaskSprite image="red.png"/></node>)");
    EXPECT_EQ(game.pixelAt({150, 240}), kRed);
    EXPECT_EQ(game.pixelAt({170, 240}), kBackground);

    // The opaque part moves on to 130 to 180, so 170 turns red while 190 stays black.
    member("mask").setX(20);
    game.loseGlContext();
    EXPECT_EQ(game.pixelAt({170, 240}), kRed);
    EXPECT_EQ(game.pixelAt({190, 240}), kBackground);
}

TEST_F(LayoutNodes, AStencilClipsByItsAlphaAndIsNotDrawn) {
    show(R"(<VQClippingNode><sprite image="red.png"/><VQStencilNode image="half.png" m_fAlphaThreshold="0.5"/>
            </VQClippingNode>)");
    EXPECT_EQ(game.pixelAt({150, 240}), kRed);
    EXPECT_EQ(game.pixelAt({170, 240}), kBackground);
}

TEST_F(LayoutNodes, AFixWidthLabelKeepsItsWidthAndGrowsWithItsText) {
    show(R"(<VQFixWidthLabel name="text"><label/></VQFixWidthLabel>)");
    auto& label = member<VQFixWidthLabel>("text");
    label.setString("One", 60);
    const float line = label.size().height;
    // No width is passed here, so the 60 from the first call must persist and wrap the text.
    label.setString("One line is not enough for this");
    EXPECT_EQ(label.size().width, 60);
    EXPECT_GT(label.size().height, 2 * line);
}

}  // namespace
}  // namespace test
