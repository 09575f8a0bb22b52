// The desktop host without a window: runs the game on a clock that the test owns, and plays the user.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/scene/Node.h"
#include "tests/support/GlContext.h"
#include "tests/support/Jvm.h"

namespace test {

struct DeviceOptions {
    int width = 320;  // in pixels
    int height = 480;
    // A folder that the test has filled, or wants to outlive the process; else a new one.
    std::filesystem::path dataFolder;
    double wallClock = 1'700'049'600;  // a Wednesday, noon UTC
    // Each frame waits for the replies to what was sent before it, which makes a test's course repeatable.
    bool waitsForNetwork = true;
    // Checking keeps a Java thread busy, which a benchmark would measure.
    host::JavaVm::Checks jniChecks = host::JavaVm::Checks::On;
};

// One a process, like the game. Points are world points: design units from the bottom left corner.
class Device {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    // Starts the game, or `application` in its place. No frame has run yet.
    explicit Device(const DeviceOptions& options = {}, std::unique_ptr<engine::Application> application = nullptr);
    virtual ~Device();

    // ---- Time. Frames update the game but draw nothing, which is what makes them quick.

    void step(int frames = 1);
    void run(double seconds);
    // Steps until `condition` holds; false if it still does not after `seconds` of the game's time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds = 30);
    // Whether the game has asked to be closed.
    bool hasEnded() const { return m_ended; }

    // ---- The user. Each action is followed by one frame.

    void press(engine::Vec2 point) { touch(host::Touch::Began, point); }
    void moveTo(engine::Vec2 point) { touch(host::Touch::Moved, point); }
    void release() { touch(host::Touch::Ended, m_finger); }
    void cancelTouch() { touch(host::Touch::Cancelled, m_finger); }
    void tap(engine::Vec2 point);
    // In the middle of the node.
    void tap(const engine::Node& node);
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 8);
    void pressBack();

    // ---- The phone

    // Swaps width and height. Like any change of size, it brings a new GL context.
    void turn() { resize(m_gl.height(), m_gl.width()); }
    void resize(int width, int height);
    void loseGlContext();
    void enterBackground();
    void enterForeground();

    // ---- What the user sees and hears

    // Draws only if something changed, as the desktop's loop does, and says whether it did.
    bool drawIfNeeded() { return phone().draw(false); }
    Picture capture();
    // What the surface holds now, without drawing.
    Picture shown() const { return m_gl.capture(); }
    // For many points, capture() once.
    Pixel pixelAt(engine::Vec2 point);
    void savePng(const std::filesystem::path& file) { capture().savePng(file); }
    // The files of the effects and tracks played since the last call.
    std::vector<std::string> takeSounds();

    JNIEnv* env() const { return m_jvm.env(); }
    const std::filesystem::path& dataFolder() const { return m_jvm.dataFolder(); }
    host::Phone& phone() { return m_jvm.phone(); }
    host::Window& window() { return m_gl.window(); }

protected:
    virtual bool waitsForNetwork() const { return m_waitsForNetwork; }
    // Returns at once unless it waits for the network.
    void awaitReplies() const;
    // Where the game's own work happens, for a benchmark to time.
    virtual void sendTouch(host::Touch phase, engine::Vec2 pixel) { phone().touch(phase, pixel.x, pixel.y); }
    virtual bool runFrame() { return phone().update(kFrameSeconds); }

private:
    void touch(host::Touch phase, engine::Vec2 point);

    GlContext m_gl;
    Jvm m_jvm;
    bool m_waitsForNetwork;
    bool m_ended = false;
    engine::Vec2 m_finger;
    std::vector<std::string> m_sounds;
};

}  // namespace test
