// Text put together from one picture a character.
#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/TextNode.h"

namespace engine {

// The style's font is the start of the pictures' names: with "kit/gold", "7" is "kit/gold_7.png", and a character that
// is no ASCII letter or digit goes by its code, "," being "kit/gold_u2c.png". Each is scaled to the font size in
// height.
class BitmapLabel : public TextNode {
public:
    BitmapLabel();

protected:
    Size measure(float wrapWidth) const override;
    void drawText(Renderer& renderer, const DrawState& state, float wrapWidth) override;
    void onTextChanged() override;

private:
    struct Glyph {
        char32_t code;
        Handle<Image> image;
        float width;
    };
    struct Line {
        std::size_t begin, end;
        float width;
    };

    Line lineFrom(std::size_t begin, float wrapWidth) const;
    std::vector<Line> lines(float wrapWidth) const;
    Size sizeOf(const std::vector<Line>& lines) const;

    std::vector<Glyph> m_glyphs;
};

}  // namespace engine
