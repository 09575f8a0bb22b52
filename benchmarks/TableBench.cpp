// What the card table costs: a frame with cards in flight, a table left alone, and the wait for a tap to show.

#include <algorithm>
#include <chrono>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "tests/support/Table.h"

namespace {

using Seconds = std::chrono::duration<double>;

test::GameOptions phoneOptions() {
    test::GameOptions options;
    options.width = 540;
    options.height = 1170;
    options.jniChecks = host::JavaVm::Checks::Off;
    return options;
}

// A process has one game, so each benchmark starts a round of its own in it.
test::Game& freshTable() {
    static test::Game game(phoneOptions());
    test::dealOnly();
    test::startVegasRound(VQ_MIN_GAME_NONE, 0);
    test::waitForRest(game);
    game.drawIfNeeded();
    return game;
}

// Every frame of a whole round, updated and drawn, less the time spent inside GL's draw calls.
void tableFrame(benchmark::State& state) {
    test::Game& game = freshTable();
    engine::Director& director = engine::Director::instance();
    double seconds = 0;
    int frames = 0;
    int mostDrawCalls = 0;
    const auto playAndWatch = [&](const VQPokerStep& step) {
        test::playStep(game, step);
        for (; !test::isTableAtRest() && !game.level().IsFinished(); ++frames) {
            const auto start = std::chrono::steady_clock::now();
            director.update(test::Device::kFrameSeconds);
            director.draw();
            const engine::Renderer::Statistics& drawn = engine::Renderer::instance().lastFrame();
            seconds += Seconds(std::chrono::steady_clock::now() - start).count() - drawn.secondsInGl;
            mostDrawCalls = std::max(mostDrawCalls, drawn.drawCalls);
            glFinish();
        }
    };
    for (auto _ : state) {
        test::playRound(game.level(), 10000, playAndWatch);
        state.SetIterationTime(seconds / frames);
    }
    state.counters["most_draw_calls"] = mostDrawCalls;
    state.SetLabel("goal: under 1 ms of our own code, at most 15 draw calls");
}
BENCHMARK(tableFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void idleTable(benchmark::State& state) {
    constexpr int kSeconds = 20;
    test::Game& game = freshTable();
    test::settle(game);
    game.drawIfNeeded();
    int drawn = 0;
    for (auto _ : state) {
        for (float time = 0; time < kSeconds; time += test::Device::kFrameSeconds) {
            game.step();
            drawn += game.drawIfNeeded();
        }
    }
    state.counters["frames_a_second"] = static_cast<double>(drawn) / kSeconds;
    state.SetLabel("goal: 1 frame a second, for the clock");
}
BENCHMARK(idleTable)->Iterations(1)->Unit(benchmark::kMillisecond);

// For every move of a round that a tap makes: the frames from lifting the finger until the card has moved.
void tapToMotion(benchmark::State& state) {
    test::Game& game = freshTable();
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
    for (auto _ : state) test::playRound(level, 10000, playAndCount);
    state.counters["most_frames"] = mostFrames;
    state.SetLabel("goal: the card moves in the next frame");
}
BENCHMARK(tapToMotion)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
