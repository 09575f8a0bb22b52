// What the card table costs: a frame with cards in flight, a table left alone, and the wait for a tap to show.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "benchmarks/support/Report.h"
#include "benchmarks/support/WatchedGame.h"
#include "tests/support/Table.h"

namespace {

using namespace bench;

constexpr int kMoves = 30;

// A process has one game, so each benchmark starts a round of its own in it.
WatchedGame& freshTable(int width, int height) {
    static WatchedGame game;
    game.resize(width, height);
    test::dealOnly();
    test::startVegasRound(VQ_MIN_GAME_NONE, 0);
    test::waitForRest(game);
    game.takeFrames();
    return game;
}

std::vector<Frame> takeDrawnFrames(WatchedGame& game) {
    std::vector<Frame> frames = game.takeFrames();
    const auto isSkipped = [](const Frame& frame) { return frame.drawCalls == 0; };
    frames.erase(std::remove_if(frames.begin(), frames.end(), isSkipped), frames.end());
    return frames;
}

void MovingCards(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    WatchedGame& game = freshTable(width, height);
    for (auto _ : state) test::playRoundOnTable(game, kMoves);

    const std::vector<Frame> frames = takeDrawnFrames(game);
    const auto count = static_cast<double>(frames.size());
    double own = 0, whole = 0;
    int mostDrawCalls = 0;
    for (const Frame& frame : frames) {
        own += frame.ownMilliseconds;
        whole += frame.wholeMilliseconds;
        mostDrawCalls = std::max(mostDrawCalls, frame.drawCalls);
    }
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    report("moving cards at " + size + ": mean frame in our code", own / count, "ms", atMost(1));
    report("  most draw calls", mostDrawCalls, "", atMost(15));
    report("  frames that this machine's GL driver could draw", 1000 * count / whole, "/s");
}
BENCHMARK(MovingCards)->Args({1920, 1080})->Args({540, 900})->Iterations(1);

void IdleTable(benchmark::State& state) {
    constexpr double kSeconds = 20;
    WatchedGame& game = freshTable(540, 900);
    test::settle(game);
    game.takeFrames();
    for (auto _ : state) game.run(kSeconds);
    const auto drawn = static_cast<double>(takeDrawnFrames(game).size());
    report("frames that an idle table draws, for its clock", drawn / kSeconds, "/s", atMost(1));
}
BENCHMARK(IdleTable)->Iterations(1);

// For every move: the frames from lifting the finger until the card has moved.
void TapToMotion(benchmark::State& state) {
    WatchedGame& game = freshTable(540, 900);
    VQPokerLevel& level = game.level();
    int mostFrames = 0;
    const auto playAndCount = [&](const VQPokerStep& step) {
        const auto view = test::waitForRest(game).GetCardView(level.GetTopCard(step.start));
        const engine::Vec2 before = view->GetPosition();
        // It ends with the frame that follows the touch.
        test::playStep(game, step);
        int frames = 1;
        for (; view->GetPosition() == before; ++frames) game.step();
        mostFrames = std::max(mostFrames, frames);
    };
    for (auto _ : state) test::playRound(level, kMoves, playAndCount);
    report("most frames from a tap until its card moves", mostFrames, "", atMost(1));
}
BENCHMARK(TapToMotion)->Iterations(1);

}  // namespace
