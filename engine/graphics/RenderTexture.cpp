/*
 * Draws a node and what is below it into a texture of its own, and reads the pixels back. render()
 * keeps the GL objects while the pixel size and the context stay the same, and otherwise makes
 * them anew. read() takes what was drawn last, and savePng() builds on it. exists() compares
 * context ids, so names from a lost context are neither drawn to nor deleted.
 */
#include "engine/graphics/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include <GLES2/gl2.h>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureStore.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kLongestSide = 2048;

// Binds a framebuffer for as long as it lives.
class BoundFramebuffer {
public:
    explicit BoundFramebuffer(GLuint framebuffer) {
        // Asked for first, so that a read() or create() in the midst of a pass leaves the
        // renderer's target bound.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    ~BoundFramebuffer() { glBindFramebuffer(GL_FRAMEBUFFER, m_previous); }

private:
    GLint m_previous = 0;
};

// Part of a pixel counts as a whole one, and each side is capped on its own: 3000 by 1000 becomes
// 2048 by 1000. The picture still fits, since drawInto() maps the size in points to these pixels.
int pixelsFor(float points) {
    return static_cast<int>(std::min(kLongestSide, std::ceil(points * Director::instance().pixelsPerPoint())));
}

}  // namespace

RenderTexture::~RenderTexture() {
    destroy();
}

bool RenderTexture::render(Node& node) {
    const int width = pixelsFor(m_size.width), height = pixelsFor(m_size.height);
    if (!(exists() && width == m_width && height == m_height) && !create(width, height)) return false;

    Color tint = node.color();
    tint.a = static_cast<std::uint8_t>(node.opacity());
    Renderer& renderer = Renderer::instance();
    renderer.drawInto({m_framebuffer, {{}, {float(width), float(height)}}, m_size}, [&] {
        node.renderAs(renderer, {{}, tint});
    });
    return true;
}

Bitmap RenderTexture::read() const {
    if (!exists()) return {};
    Bitmap bitmap(m_width, m_height);
    const BoundFramebuffer bound(m_framebuffer);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL gives the bottom row first. Of five rows, 0 and 4 and then 1 and 3 change places, and the
    // middle one stays.
    for (int y = 0; y < m_height / 2; ++y) {
        std::swap_ranges(bitmap.row(y), bitmap.row(y + 1), bitmap.row(m_height - 1 - y));
    }
    return bitmap;
}

bool RenderTexture::savePng(const std::string& path) const {
    Bitmap bitmap = read();
    // The pixels are premultiplied, but PNG holds straight alpha.
    bitmap.unpremultiply();
    return bitmap.savePng(path);
}

bool RenderTexture::exists() const {
    return m_framebuffer != 0 && m_contextId == Renderer::contextId();
}

bool RenderTexture::create(int width, int height) {
    destroy();
    if (width <= 0 || height <= 0) return false;
    m_width = width;
    m_height = height;
    m_contextId = Renderer::contextId();
    m_texture = TextureStore::createGlTexture(width, height, nullptr);
    glGenRenderbuffers(1, &m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);

    glGenFramebuffers(1, &m_framebuffer);
    const BoundFramebuffer bound(m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
    // Deleting a bound framebuffer binds 0, and `bound` then puts the earlier one back. exists()
    // is false from here on.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) destroy();
    return exists();
}

void RenderTexture::destroy() {
    if (exists()) {
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_stencil);
        glDeleteTextures(1, &m_texture);
    }
    m_framebuffer = m_stencil = m_texture = 0;
}

}  // namespace engine
