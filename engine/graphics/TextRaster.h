// The texture of a text, and the cache of such textures and of their sizes.
#pragma once

#include "engine/graphics/TextStyle.h"
#include "engine/graphics/Texture.h"

namespace engine {

// One text at one scale. Labels that show the same share one.
class TextRaster : public Texture {
public:
    // In points, the same at every scale. A `wrapWidth` of 0 breaks lines only where the text does.
    static Size measure(const std::string& text, const TextStyle& style, float wrapWidth);
    // With a `lead`, as a part of a line that begins that many points before it (see TextLayout::paintedArea).
    static Handle<TextRaster> of(const std::string& text, const TextStyle& style, float wrapWidth, float scale,
                                 float lead = 0);

    TextRaster(Painter paint, Rect area) : Texture(std::move(paint)), m_area(area) {}

    bool paintsText() const override { return true; }

    // What the pixels cover, in points from the lower left corner of the measured size.
    Rect area() const { return m_area; }

private:
    Rect m_area;
};

}  // namespace engine
