#include "engine/graphics/ClockLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

// As a Label rounds the scale at which it is seen, so that both paint a text alike.
constexpr float kScaleSteps = 256;
constexpr float kLeastScale = 0.25f;
// Ten last characters, and six of the rest a minute: this keeps some twenty minutes of them.
constexpr std::size_t kMostKept = 160;

// Where the last character of a UTF-8 text begins.
std::size_t lastCharacter(const std::string& text) {
    constexpr unsigned char kContinuationMask = 0xC0, kContinuation = 0x80;
    std::size_t begin = text.empty() ? 0 : text.size() - 1;
    while (begin > 0 && (static_cast<unsigned char>(text[begin]) & kContinuationMask) == kContinuation) --begin;
    return begin;
}

// Calls `use` with each piece and its offset from the start of the line, in points.
template <class Use>
void forEachPiece(const std::string& text, const TextStyle& style, Use use) {
    const std::size_t cut = lastCharacter(text);
    float offset = 0;
    for (const std::string& piece : {text.substr(0, cut), text.substr(cut)}) {
        if (piece.empty()) continue;
        use(piece, offset);
        offset += TextRaster::measure(piece, style, 0).width;
    }
}

}  // namespace

Size ClockLabel::measure(float /*wrapWidth*/) const {
    Size size;
    forEachPiece(text(), style(), [&](const std::string& piece, float offset) {
        const Size measured = TextRaster::measure(piece, style(), 0);
        size = {offset + measured.width, std::max(size.height, measured.height)};
    });
    return size;
}

void ClockLabel::drawText(Renderer& renderer, const DrawState& state, float /*wrapWidth*/) {
    const float scale =
        std::max(kLeastScale, std::round(renderer.pixelScale(state.transform) * kScaleSteps) / kScaleSteps);
    if (scale != m_scale || m_piecesStyle.fields() != style().fields() || m_pieces.size() > kMostKept) {
        m_pieces.clear();
        m_scale = scale;
        m_piecesStyle = style();
    }
    forEachPiece(text(), style(), [&](const std::string& piece, float offset) {
        TextRaster& raster = rasterOf(piece);
        const Transform placed = state.transform * Transform::translation({offset, 0});
        renderer.draw({{renderer.snapped(placed, raster.area().origin), state.color}, raster.area(), raster.region()});
    });
}

TextRaster& ClockLabel::rasterOf(const std::string& piece) {
    Handle<TextRaster>& raster = m_pieces[piece];
    if (!raster) raster = TextRaster::of(piece, style(), 0, m_scale);
    return *raster;
}

}  // namespace engine
