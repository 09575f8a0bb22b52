/*
 * Runs the host's main loop against a test device with a simulated clock. Helpers push SDL events,
 * frame() moves the clock on and runs one pass, and the witness layer records the touches, keys,
 * draws and seconds that reach it. Pushed events wait in SDL's queue until the next pass. The
 * window's 640 by 960 pixels make 320 by 480 points with y upwards, so pixel (x, y) is point (x /
 * 2, 480 - y / 2).
 */
#include <cmath>

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/jni/JavaClass.h"
#include "host/MainLoop.h"
#include "tests/support/Device.h"
#include "tests/support/PlainApplication.h"

using namespace std::chrono_literals;
using engine::Director;
using engine::Touch;
using testing::ElementsAre;

namespace {

constexpr test::Pixel kRed{255, 0, 0};

// A red square of 100 points in the lower left corner that notes all that happens to it.
class Witness : public engine::ColorLayer {
public:
    Witness() : ColorLayer({255, 0, 0}) {
        setSize({100, 100});
        setTouchEnabled(true);
        setBackKeyEnabled(true);
        setUpdateEnabled(true);
    }

    bool onTouchBegan(const Touch& touch) override {
        note("began", touch);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { note("moved", touch); }
    void onTouchEnded(const Touch& touch) override { note("ended", touch); }
    void onTouchCancelled(const Touch&) override { events.emplace_back("cancelled"); }
    void onBackKey() override { events.emplace_back("back"); }

    std::vector<std::string> events;
    int draws = 0;
    float seconds = 0;

private:
    void update(float dt) override { seconds += dt; }
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override {
        // Passes that only measure put nothing on the screen and are left out of the count.
        if (!renderer.isMeasuring()) ++draws;
        ColorLayer::draw(renderer, state);
    }
    void note(const std::string& what, const Touch& touch) {
        events.push_back(what + " " + std::to_string(std::lround(touch.location.x)) + "," +
                         std::to_string(std::lround(touch.location.y)));
    }
};

// Two pixels to the point.
class Host : public testing::Test {
protected:
    // The first pass comes with the fixture, so a test starts after one draw and with no seconds
    // counted.
    Host() { frame(); }

    bool frame(std::chrono::milliseconds later = 20ms) { return m_loop.frame(m_now += later); }

    static void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        // Serves for motion events as well: both structs hold x and y at the same offset, and the
        // four bytes from button on fill the place of the motion's state.
        event.button = {type, 0, 0, 0, button, 0, 0, 0, x, y};
        SDL_PushEvent(&event);
    }

    static void window(SDL_WindowEventID what) {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    static void key(SDL_Keycode code, bool repeat = false) {
        SDL_Event event{SDL_KEYDOWN};
        event.key.keysym.sym = code;
        event.key.repeat = repeat;
        SDL_PushEvent(&event);
    }

    static bool javaSaysLandscape() {
        return engine::jni::JavaClass("com/quorvo/engine/DeviceInfo").call<bool>("isLandscape").value.value();
    }

    // Declared before the device because the device's application writes to it; the loop uses the
    // device's window and phone and so comes after both.
    engine::Handle<Witness> m_witness;
    test::Device m_device{
        {640, 960}, std::make_unique<test::PlainApplication>([this] { return m_witness = engine::make<Witness>(); })};
    host::MainLoop m_loop{m_device.window(), m_device.phone()};
    host::MainLoop::Time m_now;
};

TEST_F(Host, TheLeftButtonIsAFingerAndEscapeTheBackKey) {
    mouse(SDL_MOUSEMOTION, 2, 2);
    mouse(SDL_MOUSEBUTTONDOWN, 2, 2, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 20, 940);
    mouse(SDL_MOUSEMOTION, 40, 900);
    mouse(SDL_MOUSEBUTTONUP, 40, 900, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONUP, 40, 900);
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE, true);
    key(SDLK_a);
    frame();
    // (20, 940) is point (10, 10) and (40, 900) is (20, 30). Motion with no button down, the right
    // button, a repeated key and the letter leave no trace.
    EXPECT_THAT(m_witness->events, ElementsAre("began 10,10", "moved 20,30", "ended 20,30", "back"));
}

TEST_F(Host, AStillScreenIsDrawnAgainOnlyWhenUncoveredOrChanged) {
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(m_witness->draws, 1);
    window(SDL_WINDOWEVENT_EXPOSED);
    frame();
    m_witness->setOpacity(10);
    frame();
    frame();
    // One draw from the fixture, one for the exposure and one for the opacity; the last pass adds
    // none.
    EXPECT_EQ(m_witness->draws, 3);
}

TEST_F(Host, MinimisingIsTheBackgroundAndItsTimeDoesNotCount) {
    mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
    window(SDL_WINDOWEVENT_MINIMIZED);
    frame();
    EXPECT_FALSE(Director::instance().isAnimating());
    EXPECT_THAT(m_witness->events, ElementsAre("began 0,480", "cancelled"));

    window(SDL_WINDOWEVENT_RESTORED);
    // The hour falls to the first pass after the return, which counts none of it.
    frame(1h);
    frame(100ms);
    EXPECT_FLOAT_EQ(m_witness->seconds, 0.1f);
}

// The test's wall clock stands at a whole second, so a still screen may sleep for all of the next.
TEST_F(Host, TheLoopSleepsUntilTheGameIsDueAndCountsTheTimeSlept) {
    const auto sleep = [&] { return m_loop.nextFrame(m_now, m_now) - m_now; };
    frame(2s);
    EXPECT_EQ(sleep(), 1s);
    frame(1s);
    // The 2 s were a stall and count as 0.25; the next second was granted by nextFrame and counts
    // in full.
    EXPECT_FLOAT_EQ(m_witness->seconds, 0.25f + 1) << "a stall is cut short, but not the time slept";

    const engine::Subscription timer = Director::instance().scheduler().after(0.5f, [] {});
    frame();
    EXPECT_NEAR(std::chrono::duration<double>(sleep()).count(), 0.48, 0.001);
    m_witness->run(engine::act::delay(5));
    frame();
    EXPECT_EQ(sleep(), 66ms) << "something moves, unseen";
    m_witness->setOpacity(10);
    frame();
    EXPECT_EQ(sleep(), 16'667us) << "something was drawn";
}

TEST_F(Host, ResizingPastSquareTurnsTheDeviceOnceTheWindowRests) {
    m_device.window().replaceSurface({720, 480});
    frame();
    EXPECT_EQ(Director::instance().frameSize().width, 720);
    EXPECT_FALSE(javaSaysLandscape());
    frame(1s);
    EXPECT_TRUE(javaSaysLandscape());
    EXPECT_EQ(m_device.pixelAt({50, 50}), kRed);
}

TEST_F(Host, TheLoopEndsWhenTheWindowIsClosedOrTheGameAsks) {
    // Both loops read the one SDL queue; this one takes the quit event, so the fixture's loop goes
    // on.
    host::MainLoop other(m_device.window(), m_device.phone());
    SDL_Event quit{SDL_QUIT};
    SDL_PushEvent(&quit);
    EXPECT_FALSE(other.frame(m_now));

    EXPECT_TRUE(frame());
    Director::instance().end();
    EXPECT_FALSE(frame());

    m_device.phone().shutDown();
    EXPECT_FALSE(Director::instance().isAnimating()) << "shutting down goes through the background";
}

TEST_F(Host, TheTestDeviceWorksInWorldPointsAndGivesJavaNothingToComplainOf) {
    testing::internal::CaptureStdout();
    m_device.tap(*m_witness);
    m_device.drag({10, 10}, {30, 50}, 2);
    m_device.run(2);
    m_device.enterBackground();
    m_device.pressBack();
    m_device.enterForeground();
    // Read before the capture, which has to draw again once the context is lost.
    const int draws = m_witness->draws;
    m_device.loseGlContext();
    const test::Picture picture = m_device.capture();
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::Not(testing::HasSubstr("WARNING")));

    // Two steps from (10, 10) to (30, 50) pass through (20, 30). The back key pressed in the
    // background leaves no event.
    EXPECT_THAT(m_witness->events,
                ElementsAre("began 50,50", "ended 50,50", "began 10,10", "moved 20,30", "moved 30,50", "ended 30,50"));
    EXPECT_EQ(draws, 1);
    // 100 points at two pixels each; rows count from the bottom, so (199, 199) is the square's far
    // corner.
    EXPECT_EQ(picture.count(kRed), 200 * 200);
    EXPECT_EQ(picture.at(199, 199), kRed);
}

}  // namespace
