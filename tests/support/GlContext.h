// An offscreen OpenGL ES context with a stencil buffer, current while this object lives.
#pragma once

#include "host/Window.h"
#include "tests/support/Picture.h"

namespace test {

class GlContext {
public:
    GlContext(int width, int height);

    int width() const { return m_window.pixelSize().width; }
    int height() const { return m_window.pixelSize().height; }

    // Keeps textures and programs.
    void resize(int width, int height) { m_window.replaceSurface({width, height}); }
    // Replaces the context with an empty one.
    void lose() { m_window.replaceContext(); }

    Picture capture() const { return Picture::capture(width(), height()); }
    host::Window& window() { return m_window; }

private:
    host::Window m_window;
};

}  // namespace test
