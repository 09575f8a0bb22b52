/*
 * Opens an SDL window with an OpenGL ES 2.0 context, measures it, shows its pictures and waits for
 * its events. Construction goes from the display's hints to SDL's video part, the surface format,
 * the window and then its context. Later the two can be replaced apart: replaceSurface() keeps the
 * context, and replaceContext() keeps the window.
 */
#include "host/Window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include <SDL.h>

namespace host {
namespace {

constexpr double kLargestShareOfScreen = 0.94;

[[noreturn]] void throwSdlError(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Left to itself, SDL would fall back to a driver that shows nothing. SDL_VIDEODRIVER overrides this choice.
const char* displayDrivers() {
    return std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

Size fitToScreen(Size size) {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return size;
    // The tighter side decides, and both shrink alike. For 540x900 on a usable 1366x768, room is
    // 768 / 900 = 0.853, the scale 0.802 and the result 433x721.
    const double room = std::min(1.0 * screen.w / size.width, 1.0 * screen.h / size.height);
    if (room >= 1) return size;
    const double scale = room * kLargestShareOfScreen;
    return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

// SDL reads these attributes when it makes the window and the context, so they must be set before
// either.
void chooseSurfaceFormat() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
}

}  // namespace

Window::Display::Display(Kind kind) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers());
    // A plain hint gives way to SDL_VIDEODRIVER; override priority does not, so an offscreen
    // window stays offscreen whatever the environment says.
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The game draws through libGLESv2, which belongs with EGL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Where there is no event loop, nothing would answer a signal that SDL had caught.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
    // The driver is chosen here, so its hints have to come first.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("cannot open the display");
}

Window::Display::~Display() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Size size, Kind kind)
    : m_display(kind), m_kind(kind), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    chooseSurfaceFormat();
    makeSurface(kind == Kind::OnScreen ? fitToScreen(size) : size);
    replaceContext();
}

Size Window::pixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(m_window.get(), &size.width, &size.height);
    return size;
}

// In the units of mouse events, which on a dense display are larger than pixels.
Size Window::pointerSize() const {
    Size size;
    SDL_GetWindowSize(m_window.get(), &size.width, &size.height);
    return size;
}

void Window::present() {
    SDL_GL_SwapWindow(m_window.get());
}

// SDL could wait for the events of an offscreen or hidden window only by polling, and an offscreen one has no input.
void Window::waitForEvent(std::chrono::steady_clock::time_point time) {
    const bool hidden = SDL_GetWindowFlags(m_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
    if (m_kind == Kind::Offscreen || hidden) return std::this_thread::sleep_until(time);
    // Rounded up, since 0.4 ms rounded down would be no wait at all and the loop would wake early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(time - std::chrono::steady_clock::now());
    // With a null event SDL leaves what arrived in the queue, for the loop to poll.
    if (left.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

void Window::replaceSurface(Size size) {
    makeSurface(size);
    SDL_FlushEvent(SDL_WINDOWEVENT);  // the old surface going is not the window being hidden
    // The context was last current on the old window and has to be bound to the new one before
    // anything is drawn.
    if (SDL_GL_MakeCurrent(m_window.get(), m_context.get()) != 0) throwSdlError("cannot draw on the new surface");
}

void Window::replaceContext() {
    // Deletes the old context first; the next line alone would create the new one while the old
    // still existed.
    m_context.reset();
    m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context) throwSdlError("OpenGL ES 2.0 is not available");
    // The swap interval goes with the context, so each new one needs it again.
    if (m_kind == Kind::OnScreen) SDL_GL_SetSwapInterval(1);
}

void Window::makeSurface(Size size) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m_window.reset(
        SDL_CreateWindow("Solitaire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
    if (!m_window) throwSdlError("cannot open a window");
    if (m_kind == Kind::OnScreen) SDL_SetWindowMinimumSize(m_window.get(), kMinimumSide, kMinimumSide);
}

}  // namespace host
