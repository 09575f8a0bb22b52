#include "benchmarks/support/WatchedGame.h"

#include <ctime>
#include <thread>
#include <utility>

#include <GLES2/gl2.h>

#include "benchmarks/support/Stopwatch.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "host/MainLoop.h"
#include "host/Options.h"

namespace bench {
namespace {

constexpr std::chrono::seconds kWarmUp(2);
constexpr std::chrono::seconds kSpan(8);

test::GameOptions desktopOptions() {
    const host::Size size = host::parseOptions({}).size;
    test::GameOptions options{{size.width, size.height}};
    options.jniChecks = host::JavaVm::Checks::Off;
    return options;
}

}  // namespace

WatchedGame::WatchedGame() : Game(desktopOptions()) {
    drawIfNeeded();
}

std::vector<Frame> WatchedGame::takeFrames() {
    return std::exchange(m_frames, {});
}

void WatchedGame::sendTouch(host::Touch phase, engine::Vec2 pixel) {
    const Stopwatch watch;
    Game::sendTouch(phase, pixel);
    m_current.ownMilliseconds += watch.ownMilliseconds();
    m_current.wholeMilliseconds += watch.milliseconds();
}

bool WatchedGame::runFrame() {
    const Stopwatch watch;
    const bool goesOn = Game::runFrame();
    if (drawIfNeeded()) m_current.drawCalls = engine::Renderer::instance().lastFrame().drawCalls;
    m_current.ownMilliseconds += watch.ownMilliseconds();
    glFinish();
    m_current.wholeMilliseconds += watch.milliseconds();
    m_frames.push_back(std::exchange(m_current, {}));
    return goesOn;
}

double percentOfCoreInRealLoop(test::Device& device) {
    std::clock_t used = 0;
    std::thread observer([&used] {
        std::this_thread::sleep_for(kWarmUp);
        const std::clock_t start = std::clock();
        std::this_thread::sleep_for(kSpan);
        used = std::clock() - start;
        engine::Director::instance().post([] { engine::Director::instance().end(); });
    });
    host::MainLoop(device.window(), device.phone()).run();
    observer.join();
    return 100.0 * static_cast<double>(used) / CLOCKS_PER_SEC / kSpan.count();
}

}  // namespace bench
