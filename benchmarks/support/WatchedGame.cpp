#include "benchmarks/support/WatchedGame.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>
#include <utility>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <unistd.h>

#include "benchmarks/support/Report.h"
#include "benchmarks/support/Stopwatch.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "host/MainLoop.h"
#include "host/Options.h"

namespace bench {
namespace {

// Long enough for the sound device to have been closed when nothing plays.
constexpr std::chrono::seconds kWarmUp(3);
constexpr std::chrono::seconds kSpan(8);
constexpr double kNanosecondsASecond = 1e9;

test::GameOptions desktopOptions() {
    const host::Size size = host::parseOptions({}).size;
    test::GameOptions options{{size.width, size.height}};
    options.jniChecks = host::JavaVm::Checks::Off;
    return options;
}

std::string readLine(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return line;
}

// Threads that no name of their own tell apart from the loop's are ours; SDL, the GL driver and the Java machine name
// theirs, and the driver's queues alone put a colon in the name.
double LoopCost::*kindOfThread(const std::string& id, const std::string& name) {
    static const std::string process = readLine("/proc/self/comm");
    if (id == std::to_string(getpid())) return &LoopCost::loop;
    if (name.rfind("SDLAudio", 0) == 0) return &LoopCost::sound;
    if (name.rfind("llvmpipe", 0) == 0 || name.find(':') != std::string::npos) return &LoopCost::driver;
    return name == process ? &LoopCost::others : &LoopCost::java;
}

// Seconds on the processor so far, by thread. Unlike the ticks of `stat`, `schedstat` counts nanoseconds.
std::map<std::string, double> threadSeconds() {
    std::map<std::string, double> seconds;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stream(task.path() / "schedstat");
        if (double nanoseconds = 0; stream >> nanoseconds) {
            seconds[task.path().filename()] = nanoseconds / kNanosecondsASecond;
        }
    }
    return seconds;
}

// A thread that ended within the span counts only towards the whole.
void addByKind(LoopCost& cost, const std::map<std::string, double>& before, double spanSeconds) {
    for (const auto& [id, seconds] : threadSeconds()) {
        const auto earlier = before.find(id);
        const double used = seconds - (earlier == before.end() ? 0 : earlier->second);
        const std::string name = readLine(std::filesystem::path("/proc/self/task") / id / "comm");
        cost.*kindOfThread(id, name) += 100 * used / spanSeconds;
    }
}

// Like closing the window, it ends the loop but not the game.
void stopLoop() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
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

LoopCost runRealLoop(test::Device& device) {
    LoopCost cost;
    std::thread observer([&cost] {
        std::this_thread::sleep_for(kWarmUp);
        const std::map<std::string, double> before = threadSeconds();
        const std::clock_t start = std::clock();
        std::this_thread::sleep_for(kSpan);
        const auto span = static_cast<double>(kSpan.count());
        cost.whole = 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / span;
        addByKind(cost, before, span);
        stopLoop();
    });
    host::MainLoop(device.window(), device.phone()).run();
    observer.join();
    return cost;
}

void reportLoopCost(const std::string& what, const LoopCost& cost, double mostPercent) {
    report(what + ", share of a core", cost.whole, "%", atMost(mostPercent));
    report("  of which the GL thread", cost.loop, "%");
    report("  the GL driver's threads", cost.driver, "%");
    report("  the sound device's thread", cost.sound, "%");
    report("  the Java machine's threads", cost.java, "%");
    report("  our other threads", cost.others, "%");
}

}  // namespace bench
