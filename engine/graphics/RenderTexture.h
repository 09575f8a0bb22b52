// A texture that nodes are drawn into.
#pragma once

#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

class Node;

// As sharp as the screen. Its picture goes with a lost context, so render it in the frame that uses it.
class RenderTexture : public Object {
public:
    explicit RenderTexture(Size points) : m_size(points) {}
    ~RenderTexture() override;

    Size size() const { return m_size; }

    // Clears to transparent and draws `node`, visible or not, and all below it, with the origin of the node's own space
    // in the lower left corner. May be called from a draw(). False when GL has no such texture to give.
    bool render(Node& node);

    // Texture coordinates run from (0, 0) at the lower left to (1, 1).
    TextureRegion region() const { return {m_texture, {0, 0}, {1, 1}}; }
    // Of the last render().
    Bitmap read() const;
    bool savePng(const std::string& path) const;

private:
    bool exists() const;
    bool create(int width, int height);
    void destroy();

    Size m_size;
    int m_width = 0;
    int m_height = 0;
    unsigned m_texture = 0;
    unsigned m_stencil = 0;
    unsigned m_framebuffer = 0;
    int m_contextId = 0;
};

}  // namespace engine
