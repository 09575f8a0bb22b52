// What a game in progress takes of the machine: memory, and the processor while the player thinks.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "benchmarks/support/Program.h"
#include "benchmarks/support/Report.h"
#include "benchmarks/support/WatchedGame.h"
#include "engine/platform/Audio.h"
#include "tests/support/Lobby.h"
#include "tests/support/Table.h"

namespace {

using namespace bench;

constexpr int kMoves = 20;

double bareWindowMegabytes() {
    Program window({"bare-window"});
    window.awaitFrame();
    return residentMegabytes(window.id());
}

// The game's figure includes this program's own code and the server.
void OnTheTable(benchmark::State& state) {
    const double bare = bareWindowMegabytes();
    WatchedGame game;
    test::dealOnly();
    test::startRoundFromLobby(game);
    test::playRoundOnTable(game, kMoves);
    test::settle(game);
    const double used = residentMegabytes(getpid());
    report("resident memory of a bare window with its JVM", bare, "MB");
    report("resident memory on the table, above that", used - bare, "MB", atMost(60));

    if (engine::Audio::instance().musicState() != engine::Audio::MusicState::Playing) {
        throw std::runtime_error("no music plays");
    }
    for (auto _ : state) {
        reportLoopCost("an idle table with music", runRealLoop(game), kMostWithMusic);
        game.settings().SetSoundEnabled(false);
        game.settings().SetMusicEnabled(false);
        reportLoopCost("an idle table with sound off", runRealLoop(game), kMostInSilence);
    }
}
BENCHMARK(OnTheTable)->Iterations(1);

}  // namespace
