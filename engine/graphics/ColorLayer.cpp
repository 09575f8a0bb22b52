/*
 * Fills the layer's bounds with the renderer's white region, tinted by the node's state, and skips
 * layers out of sight.
 */
#include "engine/graphics/ColorLayer.h"

#include "engine/graphics/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    if (renderer.canSee(state, bounds())) renderer.draw({state, bounds(), renderer.white()});
}

}  // namespace engine
