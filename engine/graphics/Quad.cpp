/*
 * Places corners in world space, tints and premultiplies them, and pairs each with its texture
 * coordinate.
 */
#include "engine/graphics/Quad.h"

namespace engine {

Quad::Corners Quad::cornersOf(const Rect& rect) {
    return {{{rect.left(), rect.top()}, rect.origin, {rect.right(), rect.top()}, {rect.right(), rect.bottom()}}};
}

Quad::Quad(const DrawState& state, const Corners& corners, const TextureRegion& region, Blend blend)
    : texture(region.glName) {
    // With premultiplied colours, an alpha of 0 adds to what is behind.
    const std::uint8_t alpha = state.color.a;
    const Color color = state.color * Color{alpha, alpha, alpha, std::uint8_t(blend == Blend::Additive ? 0 : 255)};
    const Vec2 low = region.bottomLeft, high = region.topRight;
    const Corners coords{{{low.x, high.y}, low, high, {high.x, low.y}}};
    const auto& m = state.transform.m;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Row 2 gives w, which is 1 under a flat transform. x and y are left undivided, so that GL
        // divides and the texture follows the perspective.
        const auto row = [&m, p = corners[i]](int r) { return m[r][0] * p.x + m[r][1] * p.y + m[r][2]; };
        vertices[i] = {row(0), row(1), 0, row(2), coords[i], color};
    }
}

}  // namespace engine
