// What the desktop's loop costs while nothing on the screen changes, the sound and Java threads included.

#include <benchmark/benchmark.h>

#include "benchmarks/support/Report.h"
#include "benchmarks/support/WatchedGame.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/platform/Audio.h"
#include "tests/support/PlainApplication.h"

namespace {

using namespace bench;

constexpr int kNodes = 500;

engine::Handle<engine::Node> makeStillScreen() {
    const auto screen = engine::make<engine::Layer>();
    for (int i = 0; i < kNodes; ++i) {
        const auto node = engine::make<engine::ColorLayer>();
        node->setSize({10, 10});
        screen->addChild(node);
    }
    return screen;
}

void StillScreen(benchmark::State& state) {
    test::DeviceOptions options;
    options.jniChecks = host::JavaVm::Checks::Off;
    test::Device device(options, std::make_unique<test::PlainApplication>(makeStillScreen));
    engine::Audio::instance().playMusic("sound/background_vegas.ogg");
    for (auto _ : state) {
        reportLoopCost("a still screen with music", runRealLoop(device), kMostWithMusic);
        // As the game turns sound off: the track goes on, unheard.
        engine::Audio::instance().setMusicVolume(0);
        engine::Audio::instance().setEffectsVolume(0);
        reportLoopCost("a still screen with sound off", runRealLoop(device), kMostInSilence);
    }
}
BENCHMARK(StillScreen)->Iterations(1);

}  // namespace
