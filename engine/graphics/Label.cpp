/*
 * Measures text without painting it, and paints it only when drawn. The raster is kept until the
 * text changes or another scale is chosen.
 */
#include "engine/graphics/Label.h"

#include "engine/graphics/Renderer.h"

namespace engine {

Label::Label(const std::string& text, const TextStyle& style) {
    setStyle(style);
    setText(text);
}

Size Label::measure(float wrapWidth) const {
    return TextRaster::measure(text(), style(), wrapWidth);
}

void Label::drawText(Renderer& renderer, const DrawState& state, float wrapWidth) {
    const RasterScale::Choice chosen = m_scale.choose(renderer, state.transform, m_raster != nullptr);
    if (!m_raster || chosen.scale != m_rasterScale) m_raster = TextRaster::of(text(), style(), wrapWidth, chosen.scale);
    m_rasterScale = chosen.scale;

    const Rect area = m_raster->area();
    // Snapping goes by the raster's own corner, which need not be the node's origin, so that its
    // pixels meet those of the surface.
    const Transform placed = chosen.sharp ? renderer.snapped(state.transform, area.origin) : state.transform;
    renderer.draw({{placed, state.color}, area, m_raster->region()});
}

}  // namespace engine
