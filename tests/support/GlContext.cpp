#include "tests/support/GlContext.h"

#include <cstdlib>

#include <SDL.h>

namespace test {
namespace {

// The same rasteriser on every machine, and few threads for it, since tests run side by side.
host::Window::Kind softwareOffscreen() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    return host::Window::Kind::Offscreen;
}

}  // namespace

GlContext::GlContext(int width, int height) : m_window({width, height}, softwareOffscreen()) {
    // These references are never given back. Once the driver is unloaded, all that it kept looks like a leak.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_LoadLibrary(nullptr);
}

}  // namespace test
