/*
 * Drives scroll views, a carousel and a touch action node with simulated fingers and checks
 * offsets, taps and pixels. Each test shows one widget in a dialog, presses, moves and releases
 * through the game, then lets time run so that coasting or springing can end before it compares.
 * Offsets are those of the content's lower edge, so a list at its top has the view's height less
 * its own.
 */
#include <gmock/gmock.h>

#include "Classes/View/Widgets/ScrollView.h"
#include "Classes/View/Widgets/VQStepScrollNode.h"
#include "Classes/View/Widgets/VQTouchActionNode.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/Screens.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace test {
namespace {

// The views reach from (60, 140) to (260, 340).
class Scrolling : public testing::Test {
protected:
    // The layout has to name its node "view", because that is the name looked up once a frame has
    // built the dialog.
    template <class View>
    View& show(const std::string& view) {
        VQCCBDialog::Push(
            files.write("view", R"(<VQCCBDialog><color-layer color="#000000"/>)" + view + "</VQCCBDialog>"));
        game.step();
        return member<View>("view");
    }
    ScrollView& showList(int height) {
        // The button's centre lies 30 below the content's top, so it fills the top 60 points.
        return show<ScrollView>(R"(<VQScrollVNode name="view" size="200 200"><color-layer color="#ff0000" size="200 )" +
                                std::to_string(height) + R"("><button name="first" size="200 60" from="top" at="0 -30"/>
                                </color-layer></VQScrollVNode>)");
    }

    Game game;
    LayoutFiles files;
};

TEST_F(Scrolling, AFlingCoastsAndARestingFingerDoesNot) {
    ScrollView& view = showList(2000);
    EXPECT_POINT(view.getContentOffset(), 0, -1800);
    game.drag({160, 200}, {180, 280}, 8);
    // The finger moved 80 up in 8 frames. The rest is the coasting: 10 * 0.92 / 0.08 = 115, which
    // ends near -1605.
    game.run(2);
    // Ten points a frame, losing 8% each.
    EXPECT_NEAR(view.getContentOffset().y, -1800 + 80 + 10 * 0.92 / 0.08, 1);
    EXPECT_EQ(view.getContentOffset().x, 0);

    const float before = view.getContentOffset().y;
    game.press({160, 200});
    game.moveTo({160, 250});
    // The finger rests before it lifts, so its earlier speed must be forgotten and only the 50
    // points dragged remain.
    game.run(0.3);
    game.release();
    game.run(1);
    EXPECT_NEAR(view.getContentOffset().y, before + 50, 0.1);
}

TEST_F(Scrolling, ItResistsBeyondItsEndAndSpringsBackEvenWhenItsContentIsShort) {
    ScrollView& view = showList(150);
    for (const float pull : {-80.f, 80.f}) {
        // Content of 150 in a view of 200 rests at 50, against the top. The second round also
        // proves the return from the first pull.
        EXPECT_POINT(view.getContentOffset(), 0, 50);
        game.press({160, 240});
        for (int move = 1; move <= 8; ++move) game.moveTo({160, 240 + pull * move / 8});
        // Pulling 80 may move the content by 40 to 72 points only.
        EXPECT_THAT((view.getContentOffset().y - 50) / pull, testing::AllOf(testing::Gt(0.5), testing::Lt(0.9)));
        game.release();
        game.run(0.5);
    }
    EXPECT_POINT(view.getContentOffset(), 0, 50);
}

TEST_F(Scrolling, ButtonsTakeTapsButNotDragsNorTouchesOutsideTheView) {
    ScrollView& view = showList(2000);
    int taps = 0;
    member<Button>("first").setHandler([&](Button&) { ++taps; });
    game.drag({160, 300}, {165, 300}, 1);
    EXPECT_EQ(taps, 1);
    game.drag({160, 300}, {175, 300}, 1);
    // The list moves up by 50, so the button spans 330 to 390 on the screen. A tap at 360 hits it,
    // yet lies above the view's edge at 340.
    view.setContentOffset({0, -1750});
    game.tap({160, 360});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(game.pixelAt({160, 335}), (Pixel{255, 0, 0}));
    EXPECT_EQ(game.pixelAt({160, 345}), (Pixel{0, 0, 0}));

    view.ScrollTo({0, 1000}, 0.25f);
    game.run(0.5);
    // Height 1000 of the content comes to the middle of the view: 100 - 1000 = -900.
    EXPECT_NEAR(view.getContentOffset().y, -900, 0.1);
}

TEST_F(Scrolling, ACarouselMovesOnePageASwipe) {
    auto& carousel = show<VQStepScrollNode>(R"(<VQStepScrollNode name="view" size="200 200"/>)");
    const Handle<Node> pages[] = {make<Node>(), make<Node>(), make<Node>()};
    for (const auto& page : pages) carousel.addStepItem(page);
    int changes = 0;
    carousel.SetChangeCallback([&] { ++changes; });
    carousel.InitShow(-5);

    // A swipe of 19 is too short and 21 is enough, while 150 still turns one page. The fourth
    // swipe stays on the last page.
    const std::pair<float, int> swipes[] = {{-19, 0}, {-150, 1}, {-21, 2}, {-21, 2}, {21, 1}};
    for (const auto& [distance, index] : swipes) {
        game.drag({220, 240}, {220 + distance, 240});
        settle(game);
        ASSERT_EQ(carousel.GetIndex(), index) << distance;
        EXPECT_POINT(pages[index]->worldPosition(), 160, 240);
    }
    // One call a swipe, although the index changed in only three of the five.
    EXPECT_EQ(changes, 5);
}

TEST_F(Scrolling, ATouchActionNodeSwellsWhileItsButtonIsHeld) {
    auto& node =
        show<VQTouchActionNode>(R"(<VQTouchActionNode name="view"><button size="80 80"/></VQTouchActionNode>)");
    int taps = 0;
    node.getButton()->setHandler([&](Button&) { ++taps; });
    game.press({160, 240});
    game.run(0.1);
    EXPECT_FLOAT_EQ(node.scale().x, 1.1f);
    game.release();
    game.run(0.1);
    EXPECT_FLOAT_EQ(node.scale().x, 1);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace test
