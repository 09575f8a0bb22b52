#include "engine/graphics/ClockLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

// The sixty pairs of a minute's seconds, at a few leads: the width of what comes before them changes with the time.
constexpr std::size_t kMostTails = 240;

// Where the character before `end` in a UTF-8 text begins.
std::size_t characterBefore(const std::string& text, std::size_t end) {
    constexpr unsigned char kContinuationMask = 0xC0, kContinuation = 0x80;
    std::size_t begin = end == 0 ? 0 : end - 1;
    while (begin > 0 && (static_cast<unsigned char>(text[begin]) & kContinuationMask) == kContinuation) --begin;
    return begin;
}

float widthOf(const std::string& text, const TextStyle& style) {
    return TextRaster::measure(text, style, 0).width;
}

}  // namespace

// The last two characters, and the rest up to them. `lead` is where the two begin in the whole line and `middle`
// where the pieces meet, in the character that both hold; with fewer than three characters the tail is all.
struct ClockLabel::Cut {
    std::string rest, tail;
    float lead = 0, middle = 0;
};

ClockLabel::Cut ClockLabel::cutOf(const std::string& text) const {
    const std::size_t last = characterBefore(text, text.size());
    const std::size_t tail = characterBefore(text, last);
    if (tail == 0) return {"", text};
    Cut cut{text.substr(0, last), text.substr(tail)};
    // The rest's own last character is not followed by the last one, so its advance lacks their kerning.
    const float shared = widthOf(text.substr(tail, last - tail), style());
    cut.lead = widthOf(cut.rest, style()) - shared;
    cut.middle = cut.lead + shared / 2;
    return cut;
}

Size ClockLabel::measure(float /*wrapWidth*/) const {
    const Cut cut = cutOf(text());
    const Size tail = TextRaster::measure(cut.tail, style(), 0);
    return {cut.lead + tail.width, tail.height};
}

void ClockLabel::drawText(Renderer& renderer, const DrawState& state, float /*wrapWidth*/) {
    // As a Label chooses the scale of its picture, so that both look alike while the scale changes too.
    const RasterScale::Choice chosen = m_chooser.choose(renderer, state.transform, m_shown);
    m_shown = true;
    keepPiecesAt(chosen.scale);
    const Cut cut = cutOf(text());
    TextRaster& tail = tailOf(cut);
    TextRaster* rest = cut.rest.empty() ? nullptr : &restOf(cut);
    // Both lie on the whole line's pixels, whose lower left corner is that of the two pieces together: moved onto
    // whole pixels as a Label moves its picture, both then lie on the surface's.
    const Rect area = rest ? rest->area().united(tail.area()) : tail.area();
    const DrawState placed{chosen.sharp ? renderer.snapped(state.transform, area.origin) : state.transform,
                           state.color};
    if (!rest) return drawPiece(renderer, placed, tail, area.left(), area.right());
    const float meet = area.left() + std::round((cut.middle - area.left()) * m_scale) / m_scale;
    drawPiece(renderer, placed, *rest, area.left(), meet);
    drawPiece(renderer, placed, tail, meet, area.right());
}

// The part of `piece` between two lengths along the line, which lie on its pixels' edges.
void ClockLabel::drawPiece(Renderer& renderer, const DrawState& placed, TextRaster& piece, float from, float to) {
    const Rect area = piece.area();
    if (from <= area.left() && to >= area.right()) return renderer.draw({placed, area, piece.region()});
    from = std::clamp(from, area.left(), area.right());
    to = std::clamp(to, from, area.right());
    if (to <= from) return;
    // Texture coordinates on a texel's very edge: any error would mix a neighbour into the texels that are sampled.
    const TextureRegion& whole = piece.region();
    const float span = whole.topRight.x - whole.bottomLeft.x, columns = std::round(area.size.width * m_scale);
    const auto edge = [&](float x) {
        return whole.bottomLeft.x + span * std::round((x - area.left()) * m_scale) / columns;
    };
    TextureRegion part = whole;
    part.bottomLeft.x = edge(from);
    part.topRight.x = edge(to);
    renderer.draw({placed, Rect{{from, area.bottom()}, {to - from, area.size.height}}, part});
}

void ClockLabel::keepPiecesAt(float scale) {
    if (scale == m_scale && m_piecesStyle.fields() == style().fields() && m_tails.size() <= kMostTails) return;
    m_tails.clear();
    m_rest = nullptr;
    m_scale = scale;
    m_piecesStyle = style();
}

TextRaster& ClockLabel::tailOf(const Cut& cut) {
    std::string key = cut.tail;
    key.append(reinterpret_cast<const char*>(&cut.lead), sizeof cut.lead);
    Handle<TextRaster>& raster = m_tails[key];
    if (!raster) raster = TextRaster::of(cut.tail, style(), 0, m_scale, cut.lead);
    return *raster;
}

TextRaster& ClockLabel::restOf(const Cut& cut) {
    if (!m_rest || m_restText != cut.rest) m_rest = TextRaster::of(cut.rest, style(), 0, m_scale);
    m_restText = cut.rest;
    return *m_rest;
}

}  // namespace engine
