/*
 * Draws a picture as a grid of three by three cells whose borders keep their proportions while the
 * middle stretches. Places in the node and cuts in the texture are worked out side by side, and
 * each cell pairs the two.
 */
#include "engine/graphics/NineSlice.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"
#include "engine/layout/Property.h"

namespace engine {

bool NineSlice::setProperty(std::string_view name, const Property& value) {
    if (name != "hollow") return Sprite::setProperty(name, value);
    m_hollow = value.boolean();
    invalidate();
    return true;
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    if (!image() || !renderer.canSee(state, bounds())) return;
    const Vec2 natural = image()->size().extent(), whole = size().extent();
    const Insets insets = image()->insets();
    Vec2 low{insets.left, insets.bottom}, high{insets.right, insets.top};
    // A picture without insets is cut into thirds: 90 by 60 gets borders of 30 and 20.
    if (low + high == Vec2{}) low = high = natural / 3;

    // Both axes shrink alike, so that round corners stay round.
    const auto room = [](float length, float borders) { return borders > length ? length / borders : 1; };
    // Borders of 20 and 20 in a length of 30 shrink to 0.75; borders that fit stay at 1.
    const float shrink = std::min(room(whole.x, low.x + high.x), room(whole.y, low.y + high.y));
    if (!(shrink > 0)) return;
    const Vec2 toFraction{1 / natural.x, 1 / natural.y};
    const Vec2 places[] = {{}, low * shrink, whole - high * shrink, whole};
    // The cuts ignore the shrinking, since the same part of the texture is shown, only smaller.
    const Vec2 cuts[] = {{}, low.scaled(toFraction), (natural - high).scaled(toFraction), {1, 1}};

    const DrawState mirrored = flipped(state);
    // Shrunken borders need fewer pixels a point, so a smaller texture may do.
    const TextureRegion region = image()->texture(renderer.pixelScale(state.transform) * shrink).region();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (m_hollow && x == 1 && y == 1) continue;
            const Rect cell = Rect::between({places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y});
            const TextureRegion part = region.part({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y});
            // Once the borders fill a side, the cells between them have no area and are left out.
            if (cell.area() > 0) renderer.draw({mirrored, cell, part, blend()});
        }
    }
}

}  // namespace engine
