#include <gtest/gtest.h>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "tests/support/Lobby.h"
#include "tests/support/Table.h"

namespace test {
namespace {

using engine::Director;
using engine::Renderer;

constexpr int kFramesBetweenComparisons = 7;
constexpr int kSteps = 25;

// Draws after every frame, as the desktop does. Now and then it checks that what the frames that drew only their
// changes have left on the surface is what a whole frame draws.
class DrawingGame : public Game {
public:
    int partialFrames = 0;
    int comparisons = 0;

private:
    bool runFrame() override {
        const bool goesOn = Game::runFrame();
        if (!drawIfNeeded() || Renderer::instance().lastFrame().whole) return goesOn;
        // Text that is still coming to rest is drawn sharper in the next frame, so such a frame is not compared.
        if (++partialFrames % kFramesBetweenComparisons == 0 && !Director::instance().needsDraw()) compare();
        return goesOn;
    }

    void compare() {
        ++comparisons;
        const Picture left = shown();
        const Picture whole = capture();
        if (left == whole) return;
        left.savePng("partial-frame.png");
        whole.savePng("whole-frame.png");
        ADD_FAILURE() << "after partial frame " << partialFrames
                      << " the picture is not a whole frame's; on top: " << topLayout();
    }
};

TEST(Frames, ThatDrawOnlyWhatChangedAddUpToWholeOnes) {
    DrawingGame game;
    game.run(2);
    startRoundFromLobby(game);
    playRoundOnTable(game, kSteps);
    game.run(3);  // the clock ticks
    navigator().ShowSettingLayer();
    settle(game);
    game.pressBack();
    settle(game);
    EXPECT_GT(game.partialFrames, 100);
    EXPECT_GT(game.comparisons, 10);
}

}  // namespace
}  // namespace test
