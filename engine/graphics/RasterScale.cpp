#include "engine/graphics/RasterScale.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

constexpr float kScaleSteps = 256;
constexpr float kLeastScale = 0.25f;
// While its scale changes, a text is stretched within these bounds rather than painted again.
constexpr float kMostEnlargement = 1.25f;
constexpr float kMostReduction = 0.4f;
constexpr int kFramesToSettle = 2;

}  // namespace

RasterScale::Choice RasterScale::choose(Renderer& renderer, const Transform& toWorld, bool painted) {
    const float seen = std::max(kLeastScale, std::round(renderer.pixelScale(toWorld) * kScaleSteps) / kScaleSteps);
    // A walk that only measures, or finds what to paint, comes before the frame's drawing and does not count.
    const auto counted = std::pair(m_steadyFrames, m_lastSeen);
    m_steadyFrames = seen == m_lastSeen ? std::min(m_steadyFrames + 1, kFramesToSettle) : 0;
    m_lastSeen = seen;
    float scale = seen;
    if (painted && m_steadyFrames != kFramesToSettle) {
        const float stretch = seen / m_painted;
        // Growing much, it probably grows on.
        if (stretch > kMostEnlargement) scale = seen * kMostEnlargement;
        if (stretch >= kMostReduction && stretch <= kMostEnlargement) scale = m_painted;
    }
    if (renderer.isMeasuring()) std::tie(m_steadyFrames, m_lastSeen) = counted;
    m_painted = scale;
    if (scale != seen) renderer.askForAnotherFrame();  // to be painted sharp once it has come to rest
    return {scale, scale == seen};
}

}  // namespace engine
