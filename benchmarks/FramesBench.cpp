// The longest frame of each part of a new player's first rounds, when every layout, picture and font is still cold.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "Classes/Logic/VQPlayerLevelLogic.h"
#include "Classes/View/BonusGames/VQBonusGameLayer.h"
#include "Classes/View/Dialogs/VQLevelUpLayer.h"
#include "Classes/View/Lobby/VQLobbyLayer.h"
#include "Classes/View/Lobby/VQUnlockLayer.h"
#include "Classes/View/Table/VQResultLayer.h"
#include "benchmarks/support/Report.h"
#include "benchmarks/support/WatchedGame.h"
#include "tests/support/Lobby.h"
#include "tests/support/Table.h"

namespace {

using namespace bench;
using namespace test;

constexpr int kScratcherTheme = 2;

// Takes the maximum, because a mean would hide a single long frame. With no frames it reports 0.
void reportLongest(WatchedGame& game, const std::string& part) {
    double longest = 0;
    for (const Frame& frame : game.takeFrames()) longest = std::max(longest, frame.ownMilliseconds);
    report("longest frame in our code: " + part, longest, "ms", atMost(8));
}

// Opens a dialog by one button, lets it appear, and leaves it by another.
void visit(Device& game, const std::string& opener, const std::string& closer) {
    waitFor(game);
    tap(game, opener);
    waitFor(game);
    game.run(0.3);
    tap(game, closer);
    game.run(0.3);
}

// Expects the lobby on top and leaves it there, since the first deal begins by tapping a theme.
void browseLobby(WatchedGame& game) {
    for (const char* tab : {"onBonus", "onVintage"}) {
        tap(game, tab);
        game.run(0.6);
    }
    reportLongest(game, "lobby");
    visit(game, "onSetting", "onClose");
    reportLongest(game, "settings");
    // The shop is opened here because visit handles just one opener: it taps onGem inside the shop
    // and then closes it.
    tap(game, "onBuyChips");
    visit(game, "onGem", "onClose");
    VQCCBDialog::PopAndRemoveTillLevel(1);  // leaving the shop may offer a video
    reportLongest(game, "shop");
}

// Times the choice of the stake apart from the table and its deal. The suffix keeps the names of
// the two rounds apart: "bets" and "bets, second theme".
void deal(WatchedGame& game, int theme, const std::string& which) {
    tapTheme(game, theme);
    chooseStake(game, 1);
    game.run(0.5);
    reportLongest(game, "bets" + which);
    tap(game, "onPlay");
    waitForRest(game);
    reportLongest(game, "table and deal" + which);
}

// The waits follow the order in which the layers appear: bonus game, result, level-up, unlocked
// theme. The level-up depends on the experience that FirstRounds sets beforehand.
void playFirstRound(WatchedGame& game) {
    deal(game, kWheelTheme, "");
    // The prompt is answered with no, so the round goes on and can be played to its end.
    visit(game, "onEndGame", "onNo");
    reportLongest(game, "the prompt to give up");
    playRoundOnTable(game);
    reportLongest(game, "every move of the round");
    waitFor<VQBonusGameLayer>(game);
    reportLongest(game, "win");
    waitFor<VQResultLayer>(game);
    reportLongest(game, "wheel and result");
    tap(game, "onCollect");
    waitFor<VQLevelUpLayer>(game);
    game.run(1);
    tap(game, "onCollect");
    waitFor<VQUnlockLayer>(game);
    tap(game, "onClose");
    reportLongest(game, "level-up and new theme");
}

void playSecondRound(WatchedGame& game) {
    // Goes back one step at a time until the lobby is on top, so it doesn't depend on how many
    // layers the first round left open.
    while (!isOnTop<VQLobbyLayer>()) {
        waitFor(game);
        game.pressBack();
        game.run(0.5);
    }
    deal(game, kScratcherTheme, ", second theme");
    // Each dialog is left by its purchase, and the table has to come to rest before the next
    // button is tapped.
    for (const char* item : {"onShuffle", "onFreeCard"}) {
        visit(game, item, "onBuy");
        waitForRest(game);
    }
    for (const char* button : {"onHint", "onUndo"}) {
        tap(game, button);
        game.run(1);
    }
    reportLongest(game, "items, hint and undo");
    // The round must be won here, because the steps below wait for the bonus game and its scratch
    // card.
    winOnTable(game);
    waitFor<VQBonusGameLayer>(game);
    tap(game, "onScratch");
    waitFor<VQResultLayer>(game);
    reportLongest(game, "win, scratch card and result");
}

void FirstRounds(benchmark::State& state) {
    WatchedGame game;
    dealOnly();
    game.profile().IncreaseGold(1000);
    // One point short of the next level: if that takes 100, the player starts at 99, and the first
    // round's experience brings the level-up.
    game.profile().SetCurrentExp(game.runtime().GetPlayerLevelLogic()->GetUpgradeExp(1) - 1);
    for (auto _ : state) {
        browseLobby(game);
        playFirstRound(game);
        playSecondRound(game);
    }
}
// Runs once, because a second pass would find the layouts, pictures and fonts already loaded.
BENCHMARK(FirstRounds)->Iterations(1);

}  // namespace
