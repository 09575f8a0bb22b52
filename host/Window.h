// A window with an OpenGL ES 2.0 context that has a stencil buffer.
#pragma once

#include <chrono>
#include <memory>

struct SDL_Window;

namespace host {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
};

// Its context is current on the thread that made it. Failures are thrown as std::runtime_error.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    static constexpr int kMinimumSide = 240;

    // A window on the screen is made smaller, in proportion, when the screen has no room for it.
    Window(Size size, Kind kind);

    // The drawing surface in pixels, and the window in the units of mouse events. They differ on a dense screen.
    Size pixelSize() const;
    Size pointerSize() const;

    void present();
    // Returns at `time`, or before when the window is shown and has an event.
    void waitForEvent(std::chrono::steady_clock::time_point time);

    // An offscreen surface cannot grow, so this puts a new one under the same context.
    void replaceSurface(Size size);
    // Everything made in the old context is lost.
    void replaceContext();

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    void makeSurface(Size size);

    Video m_video;
    Kind m_kind;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace host
