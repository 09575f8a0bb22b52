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

    // Opens the display while it lives; each window holds it too. Opening it may start a program through fork(), whose
    // child can find locks held by the threads that were busy at the fork: open it before any other thread runs.
    class Display {
    public:
        explicit Display(Kind kind);
        ~Display();
        Display(const Display&) = delete;
        Display& operator=(const Display&) = delete;
    };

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
    void makeSurface(Size size);

    Display m_display;
    Kind m_kind;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace host
