/*
 * Turns text into glyphs, each with a picture and a width, whenever the text changes. Measuring
 * and drawing both break those glyphs into lines by the same function, so the size and the picture
 * agree. Glyph widths already include the font size, so they must be made anew when the style
 * changes.
 */
#include "engine/graphics/BitmapLabel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

// Of the font size, for a space and for a character that has no picture.
constexpr float kBlankWidth = 0.3f;

std::u32string decodeUtf8(const std::string& text) {
    std::u32string codes;
    for (const unsigned char byte : text) {
        if ((byte & 0xc0) == 0x80 && !codes.empty()) {
            // Each continuation byte adds six bits to the code begun before it: C3 A9 starts as 3
            // and becomes 3 << 6 | 0x29, which is E9.
            codes.back() = codes.back() << 6 | (byte & 0x3f);
        } else {
            codes.push_back(byte & (byte < 0x80 ? 0x7f : byte < 0xe0 ? 0x1f : byte < 0xf0 ? 0x0f : 0x07));
        }
    }
    return codes;
}

Handle<Image> pictureOf(const std::string& font, char32_t code) {
    // These have no picture by intent, so they are not looked up and cause no warning.
    if (code == ' ' || code == '\n' || font.empty()) return nullptr;
    char ending[20];
    // The range is tested first, since isalnum() is undefined for values beyond an unsigned char.
    const bool plain = code < 0x80 && std::isalnum(static_cast<int>(code));
    std::snprintf(ending, sizeof ending, plain ? "_%c.png" : "_u%x.png", static_cast<unsigned>(code));
    return Image::named(font + ending);
}

}  // namespace

BitmapLabel::BitmapLabel() {
    setStyle({""});
}

void BitmapLabel::onTextChanged() {
    m_glyphs.clear();
    for (const char32_t code : decodeUtf8(text())) {
        const Handle<Image> image = pictureOf(style().font, code);
        // A picture of 30 by 40 at font size 20 is 15 wide; a blank is 6.
        const float aspect = image ? image->size().width / image->size().height : kBlankWidth;
        m_glyphs.push_back({code, image, aspect * style().fontSize});
    }
}

// Ends at a line break, at the end of the text, or at the last space before the line gets too wide.
BitmapLabel::Line BitmapLabel::lineFrom(std::size_t begin, float wrapWidth) const {
    Line line{begin, begin, 0};
    std::optional<Line> upToSpace;
    for (; line.end < m_glyphs.size() && m_glyphs[line.end].code != '\n'; ++line.end) {
        // Saved before the space's own width is added. With glyphs 10 wide, no letter spacing and
        // a wrap width of 35, "ab cd" passes the limit at "c" and gives back "ab", 20 wide. A word
        // too wide for a line, with no space before it, stays whole.
        if (m_glyphs[line.end].code == ' ') upToSpace = line;
        line.width += m_glyphs[line.end].width + (line.end > begin ? style().letterSpacing : 0);
        if (wrapWidth > 0 && line.width > wrapWidth && upToSpace) return *upToSpace;
    }
    return line;
}

std::vector<BitmapLabel::Line> BitmapLabel::lines(float wrapWidth) const {
    // Starting at end + 1 drops the space or line break that ended the line, and makes sure that
    // each line moves on.
    std::vector<Line> all{lineFrom(0, wrapWidth)};
    while (all.back().end < m_glyphs.size()) all.push_back(lineFrom(all.back().end + 1, wrapWidth));
    return all;
}

Size BitmapLabel::sizeOf(const std::vector<Line>& lines) const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    // There is at least one line, even for empty text, so the subtraction cannot wrap. Three lines
    // at size 20 and spacing 1.2 are 68 high.
    return {width, style().fontSize * (1 + style().lineSpacing * static_cast<float>(lines.size() - 1))};
}

Size BitmapLabel::measure(float wrapWidth) const {
    return sizeOf(lines(wrapWidth));
}

void BitmapLabel::drawText(Renderer& renderer, const DrawState& state, float wrapWidth) {
    const std::vector<Line> all = lines(wrapWidth);
    const Size whole = sizeOf(all);
    const float height = style().fontSize;
    const float pixelHeight = height * renderer.pixelScale(state.transform);
    // The y axis points up, so the first line starts one font size below the top and later ones go
    // down.
    Vec2 pen{0, whole.height - height};
    for (const Line& line : all) {
        pen.x = (whole.width - line.width) * alignedShare(style().align);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = m_glyphs[i];
            if (glyph.image) {
                // Pixels for a point of the picture, not of the label: 40 pixels of height for a
                // picture 80 points high ask for 0.5.
                Texture& texture = glyph.image->texture(pixelHeight / glyph.image->size().height);
                renderer.draw({state, Rect{pen, {glyph.width, height}}, texture.region()});
            }
            pen.x += glyph.width + style().letterSpacing;
        }
        pen.y -= height * style().lineSpacing;
    }
}

}  // namespace engine
