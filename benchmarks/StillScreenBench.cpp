// What the desktop's loop costs while nothing on the screen changes, the sound and Java threads included.

#include <ctime>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/graphics/ColorLayer.h"
#include "engine/platform/Audio.h"
#include "host/MainLoop.h"
#include "tests/support/Device.h"
#include "tests/support/PlainApplication.h"

namespace {

constexpr int kNodes = 500;
constexpr std::chrono::seconds kSpan(5);

engine::Handle<engine::Node> makeStillScreen() {
    const auto screen = engine::make<engine::Layer>();
    for (int i = 0; i < kNodes; ++i) {
        const auto node = engine::make<engine::ColorLayer>();
        node->setSize({10, 10});
        screen->addChild(node);
    }
    return screen;
}

void stillScreen(benchmark::State& state) {
    test::DeviceOptions options;
    options.jniChecks = host::JavaVm::Checks::Off;
    test::Device device(options, std::make_unique<test::PlainApplication>(makeStillScreen));
    host::MainLoop loop(device.window(), device.phone());
    loop.frame(std::chrono::steady_clock::now());
    engine::Audio::instance().playMusic("sound/background_vegas.ogg");
    engine::Audio::instance().waitUntilIdle();

    const std::clock_t start = std::clock();
    for (auto _ : state) {
        std::thread closer([] {
            std::this_thread::sleep_for(kSpan);
            engine::Director::instance().end();
        });
        loop.run();
        closer.join();
    }
    state.counters["percent_of_core"] =
        100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kSpan.count();
    state.SetLabel("goal: under 2% of a core");
}
BENCHMARK(stillScreen)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
