// Pixels that are painted when first drawn, and again whenever GL no longer holds them.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

// Where a texture's pixels lie in GL.
struct TextureRegion {
    unsigned glName = 0;
    Vec2 bottomLeft;
    Vec2 topRight;

    // The texture coordinates of a point given as fractions of the picture, y up.
    Vec2 at(Vec2 fraction) const { return bottomLeft + (topRight - bottomLeft).scaled(fraction); }
    TextureRegion part(Vec2 low, Vec2 high) const { return {glName, at(low), at(high)}; }
};

class Texture : public Object {
public:
    // Its canvas holds the last picture; reusing that memory is much quicker than touching new. When a frame needs
    // several new textures, they are painted at once, on other threads too, each on a canvas of its own: a painter must
    // be safe on any thread.
    using Painter = std::function<void(Bitmap& canvas)>;

    explicit Texture(Painter paint) : m_paint(std::move(paint)) {}

    // Whether it is painted with fonts, which only a thread readied for them has.
    virtual bool paintsText() const { return false; }

    // Only while drawing; the answer holds to the end of the frame.
    const TextureRegion& region();

private:
    friend class TextureStore;

    Painter m_paint;
    TextureRegion m_region;
    unsigned long long m_lastFrame = 0;
};

}  // namespace engine
