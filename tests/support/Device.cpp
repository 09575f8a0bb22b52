/*
 * Drives the game through the host's phone, one frame at a time, on a frozen clock that moves only
 * when told to. User and phone actions pass through step(), which waits for replies, advances the
 * clock and runs the frame. Drawing is separate: capture() forces a picture, and sounds gather in
 * a list until taken.
 */
#include "tests/support/Device.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/platform/Audio.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/Director.h"

using engine::Director;
using engine::Vec2;

namespace test {
namespace {

int framesIn(double seconds) {
    // Rounds because the float frame length is slightly above 1/60: half a second comes to
    // 29.999998 frames, which truncation would make 29, not 30.
    return static_cast<int>(std::lround(seconds / Device::kFrameSeconds));
}

}  // namespace

Device::Device(const DeviceOptions& options, std::unique_ptr<engine::Application> application)
    : m_gl(options.width, options.height),
      m_jvm(options.dataFolder, options.jniChecks),
      m_waitsForNetwork(options.waitsForNetwork) {
    engine::Clock::freeze(options.wallClock);
    engine::Audio::instance().observe([this](const std::string& file) { m_sounds.push_back(file); });
    if (application) {
        // Later surfaces go through the game's export, which finds an application running and starts no other.
        phone().surfaceResized(options.width, options.height);
        Director::instance().surfaceCreated();
        if (!engine::Application::run(std::move(application))) throw std::runtime_error("the launch failed");
    } else {
        phone().surfaceCreated(options.width, options.height);
    }
}

Device::~Device() {
    phone().shutDown();
    // The observer holds a pointer to this device, so it must go before the sound list does.
    engine::Audio::instance().observe(nullptr);
}

void Device::awaitReplies() const {
    if (waitsForNetwork() && !engine::HttpClient::instance().waitUntilIdle()) {
        throw std::runtime_error("a request got no reply");
    }
}

void Device::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Comes before the clock moves, so that replies to earlier requests are in when the frame
        // runs.
        awaitReplies();
        engine::Clock::advance(kFrameSeconds);
        m_ended = !runFrame();
    }
}

void Device::run(double seconds) {
    step(framesIn(seconds));
}

bool Device::runUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last: 0.05 seconds allow
    // 3 frames and 4 tests, and 0 seconds just one test.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void Device::touch(host::Touch phase, Vec2 point) {
    // Remembered because release() and cancelTouch() take no point and act where the finger last
    // was.
    m_finger = point;
    sendTouch(phase, Director::instance().worldToPixel(point));
    step();
}

void Device::tap(Vec2 point) {
    press(point);
    release();
}

void Device::tap(const engine::Node& node) {
    tap(node.toWorld(node.size().extent() * 0.5f));
}

void Device::drag(Vec2 from, Vec2 to, int moves) {
    press(from);
    // The last move lands on `to`, where the finger is then lifted. With 8 moves, a drag takes 10
    // frames.
    for (int move = 1; move <= moves; ++move) moveTo(from + (to - from) * (static_cast<float>(move) / moves));
    release();
}

void Device::pressBack() {
    phone().pressBack();
    step();
}

void Device::resize(int width, int height) {
    m_gl.resize(width, height);
    phone().surfaceResized(width, height);
    loseGlContext();
}

void Device::loseGlContext() {
    m_gl.lose();
    phone().surfaceCreated(m_gl.width(), m_gl.height());
    step();
}

void Device::enterBackground() {
    phone().enterBackground();
    step();
}

void Device::enterForeground() {
    phone().enterForeground();
    step();
}

Picture Device::capture() {
    if (!phone().draw(true)) throw std::logic_error("nothing is drawn in the background");
    return m_gl.capture();
}

Pixel Device::pixelAt(Vec2 point) {
    const Vec2 pixel = Director::instance().worldToPixel(point);
    // Measures y from the opposite edge, as the picture's rows need: at a height of 480, y 100
    // becomes row 380.
    return capture().at(static_cast<int>(pixel.x), static_cast<int>(static_cast<float>(m_gl.height()) - pixel.y));
}

std::vector<std::string> Device::takeSounds() {
    return std::exchange(m_sounds, {});
}

}  // namespace test
