#include "engine/graphics/ClockLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

// The sixty pairs of a minute's seconds, at a few leads: the width of what comes before them changes with the time.
constexpr std::size_t kMostTails = 240;
// How far a piece's area may reach into the next one's while their ink has no pixel in common.
constexpr float kSharedPixelsApart = 2.001f;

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
// the middle of the character that both hold; with fewer than three characters the tail is all.
struct ClockLabel::Cut {
    std::string rest, tail;
    float lead = 0, middle = 0;
    std::string last;  // and where it begins
    float lastLead = 0;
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
    cut.last = text.substr(last);
    cut.lastLead = cut.lead + widthOf(cut.tail, style()) - widthOf(cut.last, style());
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
    if (cut.rest.empty()) {
        TextRaster& all = pieceOf(cut.tail, 0);
        return drawPiece(renderer, placedBy(renderer, state, all.area(), chosen), all, all.area());
    }
    TextRaster& rest = restOf(cut);
    // The last character alone serves where no pixel has ink of both it and the rest, which lie a pixel inside their
    // areas: then the pieces meet at the edge of the last pixel of the rest's ink. Otherwise the two last do.
    TextRaster& last = pieceOf(cut.last, cut.lastLead);
    const bool apart = (rest.area().right() - last.area().left()) * m_scale <= kSharedPixelsApart;
    TextRaster& tail = apart ? last : pieceOf(cut.tail, cut.lead);
    const Rect area = rest.area().united(tail.area());
    const float left = area.left();
    const float meet =
        apart ? rest.area().right() - 1 / m_scale : left + std::round((cut.middle - left) * m_scale) / m_scale;
    const DrawState placed = placedBy(renderer, state, area, chosen);
    drawPiece(renderer, placed, rest, {{left, area.bottom()}, {meet - left, area.size.height}});
    drawPiece(renderer, placed, tail, Rect::between({meet, area.bottom()}, {area.right(), area.top()}));
}

// Both pieces lie on the whole line's pixels, whose lower left corner is that of the pieces together. Moved onto whole
// pixels by it, as a Label moves its picture, they lie on the surface's too.
DrawState ClockLabel::placedBy(Renderer& renderer, const DrawState& state, const Rect& line,
                               const RasterScale::Choice& chosen) {
    return {chosen.sharp ? renderer.snapped(state.transform, line.origin) : state.transform, state.color};
}

// The part of `piece` in the columns of `part`, whose edges lie on its pixels' edges.
void ClockLabel::drawPiece(Renderer& renderer, const DrawState& placed, TextRaster& piece, const Rect& part) {
    const Rect area = piece.area();
    const float from = std::clamp(part.left(), area.left(), area.right());
    const float to = std::clamp(part.right(), from, area.right());
    if (from <= area.left() && to >= area.right()) return renderer.draw({placed, area, piece.region()});
    if (to <= from) return;
    // Texture coordinates on a texel's very edge: any error would mix a neighbour into the texels that are sampled.
    const TextureRegion& whole = piece.region();
    const float span = whole.topRight.x - whole.bottomLeft.x, columns = std::round(area.size.width * m_scale);
    const auto edge = [&](float x) {
        return whole.bottomLeft.x + span * std::round((x - area.left()) * m_scale) / columns;
    };
    TextureRegion cut = whole;
    cut.bottomLeft.x = edge(from);
    cut.topRight.x = edge(to);
    renderer.draw({placed, Rect{{from, area.bottom()}, {to - from, area.size.height}}, cut});
}

void ClockLabel::keepPiecesAt(float scale) {
    if (scale == m_scale && m_piecesStyle.fields() == style().fields() && m_tails.size() <= kMostTails) return;
    m_tails.clear();
    m_rest = nullptr;
    m_scale = scale;
    m_piecesStyle = style();
}

TextRaster& ClockLabel::pieceOf(const std::string& text, float lead) {
    std::string key = text;
    key.append(reinterpret_cast<const char*>(&lead), sizeof lead);
    Handle<TextRaster>& raster = m_tails[key];
    if (!raster) raster = TextRaster::of(text, style(), 0, m_scale, lead);
    return *raster;
}

TextRaster& ClockLabel::restOf(const Cut& cut) {
    if (!m_rest || m_restText != cut.rest) m_rest = TextRaster::of(cut.rest, style(), 0, m_scale);
    m_restText = cut.rest;
    return *m_rest;
}

}  // namespace engine
