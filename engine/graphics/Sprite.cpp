/*
 * Shows an image as one quad over the node's bounds, choosing its texture by the scale on screen
 * at each draw. Setters invalidate the node only when a value really changes. Flips swap texture
 * coordinates in quad(), while flipped() mirrors the transform instead.
 */
#include "engine/graphics/Sprite.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"
#include "engine/layout/Property.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(const std::string& imageName) : Sprite() {
    setImage(imageName);
}

void Sprite::setImage(Handle<Image> image) {
    if (image == m_image) return;
    m_image = std::move(image);
    // Without an image the node keeps the size it had.
    if (m_image && !m_stretched) adoptSize(m_image->size());
    invalidate();
}

void Sprite::setImage(const std::string& name) {
    setImage(name.empty() ? nullptr : Image::named(name));
}

void Sprite::setFlipped(bool x, bool y) {
    if (x != m_flipX || y != m_flipY) invalidate();
    m_flipX = x;
    m_flipY = y;
}

void Sprite::setBlend(Blend blend) {
    if (blend != m_blend) invalidate();
    m_blend = blend;
}

void Sprite::setSize(Size size) {
    // Never reset, so later images no longer change the size.
    m_stretched = true;
    Node::setSize(size);
}

bool Sprite::setProperty(std::string_view name, const Property& value) {
    if (name == "image") {
        setImage(value.text());
    } else if (name == "flip-x") {
        setFlipped(value.boolean(), m_flipY);
    } else if (name == "flip-y") {
        setFlipped(m_flipX, value.boolean());
    } else if (name == "blend") {
        // The choice is cast directly, so these words must stay in the order of Blend's
        // enumerators.
        setBlend(static_cast<Blend>(value.choice({"normal", "add"})));
    } else {
        return Node::setProperty(name, value);
    }
    return true;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    // The image is tested first because quad() dereferences it, and visibility before quad() asks
    // for a texture.
    if (m_image && renderer.canSee(state, bounds())) renderer.draw(quad(renderer, state));
}

Quad Sprite::quad(const Renderer& renderer, const DrawState& state) const {
    // The axis stretched most decides: a 100 by 50 image shown at 200 by 50 asks for twice the
    // pixel scale.
    const float stretch = std::max(size().width / m_image->size().width, size().height / m_image->size().height);
    Texture& texture = m_image->texture(renderer.pixelScale(state.transform) * stretch);
    // Flipped in x, the part runs from (1, 0) to (0, 1), which mirrors the picture without moving
    // the quad.
    const Vec2 low{float(m_flipX), float(m_flipY)};
    return {state, bounds(), texture.region().part(low, Vec2{1, 1} - low), m_blend};
}

DrawState Sprite::flipped(const DrawState& state) const {
    // Mirrored about the centre, so the node still covers the same area: in a width of 100, x 10
    // goes to 90.
    const Vec2 mirror{m_flipX ? -1.0f : 1.0f, m_flipY ? -1.0f : 1.0f};
    return {state.transform * Transform::scaling(mirror, size().center()), state.color};
}

}  // namespace engine
