#include "engine/graphics/Label.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

constexpr float kScaleSteps = 256;
constexpr float kLeastScale = 0.25f;
// While its scale changes, a label is stretched within these bounds rather than rasterised again.
constexpr float kMostEnlargement = 1.25f;
constexpr float kMostReduction = 0.4f;
constexpr int kFramesToSettle = 2;

}  // namespace

Label::Label(const std::string& text, const TextStyle& style) {
    setStyle(style);
    setText(text);
}

Size Label::measure(float wrapWidth) const {
    return TextRaster::measure(text(), style(), wrapWidth);
}

void Label::drawText(Renderer& renderer, const DrawState& state, float wrapWidth) {
    const float seen =
        std::max(kLeastScale, std::round(renderer.pixelScale(state.transform) * kScaleSteps) / kScaleSteps);
    // A walk that only measures, or finds what to paint, comes before the frame's drawing and does not count.
    const int steadyFrames = m_steadyFrames;
    const float lastScale = m_lastScale;
    const float scale = chooseRasterScale(seen);
    if (renderer.isMeasuring()) std::tie(m_steadyFrames, m_lastScale) = std::pair(steadyFrames, lastScale);
    if (!m_raster || scale != m_rasterScale) m_raster = TextRaster::of(text(), style(), wrapWidth, scale);
    m_rasterScale = scale;

    const Rect area = m_raster->area();
    if (scale != seen) renderer.askForAnotherFrame();  // to be drawn sharp once it has come to rest
    const Transform placed = scale == seen ? renderer.snapped(state.transform, area.origin) : state.transform;
    renderer.draw({{placed, state.color}, area, m_raster->region()});
}

float Label::chooseRasterScale(float seenScale) {
    m_steadyFrames = seenScale == m_lastScale ? std::min(m_steadyFrames + 1, kFramesToSettle) : 0;
    m_lastScale = seenScale;
    if (!m_raster || m_steadyFrames == kFramesToSettle) return seenScale;

    const float stretch = seenScale / m_rasterScale;
    if (stretch > kMostEnlargement) return seenScale * kMostEnlargement;  // it is probably still growing
    return stretch < kMostReduction ? seenScale : m_rasterScale;
}

}  // namespace engine
