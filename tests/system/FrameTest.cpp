#include <gtest/gtest.h>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "tests/Classes/View/Basic/BasicGame.h"
#include "tests/support/Home.h"
#include "tests/support/Lobby.h"
#include "tests/support/Table.h"

namespace test {
namespace {

using engine::Director;
using engine::Renderer;

constexpr int kFramesBetweenComparisons = 7;
constexpr int kSteps = 25;
constexpr int kClassicWheelTheme = 1;

// Draws after every frame, as the desktop does. Now and then it checks that what the frames that drew only their
// changes have left on the surface is what a whole frame draws.
template <class Base>
class Drawing : public Base {
public:
    int partialFrames = 0;
    int comparisons = 0;

private:
    bool runFrame() override {
        const bool goesOn = Base::runFrame();
        if (!this->drawIfNeeded() || Renderer::instance().lastFrame().whole) return goesOn;
        // Text that is still coming to rest is drawn sharper in the next frame, so such a frame is not compared.
        if (++partialFrames % kFramesBetweenComparisons == 0 && !Director::instance().needsDraw()) compare();
        return goesOn;
    }

    void compare() {
        ++comparisons;
        const Picture left = this->shown();
        const Picture whole = this->capture();
        if (left == whole) return;
        left.savePng("partial-frame.png");
        whole.savePng("whole-frame.png");
        ADD_FAILURE() << "after partial frame " << partialFrames
                      << " the picture is not a whole frame's; on top: " << topLayout();
    }
};

// A round's moves, its clock and a dialog over it.
template <class Game>
void playAndCompare(Game& game, const std::function<void()>& openDialog) {
    playRoundOnTable(game, kSteps);
    game.run(3);
    openDialog();
    settle(game);
    game.pressBack();
    settle(game);
    EXPECT_GT(game.partialFrames, 100);
    EXPECT_GT(game.comparisons, 10);
}

TEST(FramesInEveryFlavour, ThatDrawOnlyWhatChangedAddUpToWholeOnes) {
    if (isBasic()) {
        Drawing<BasicGame> game;
        playAndCompare(game, [&] { game.choose("TapButtonOption"); });
    } else {
        Drawing<Game> game;
        game.run(2);
        if (isGameVersionFairClassic()) {
            reachHome(game);
            enterTheme(game, "Classic", kClassicWheelTheme);
            chooseStake(game, 1);
            tap(game, "onPlay");
        } else {
            startRoundFromLobby(game);
        }
        playAndCompare(game, [] { navigator().ShowSettingLayer(); });
    }
}

}  // namespace
}  // namespace test
