// The node's geometry: position, size and transform, and how they follow the parent's size.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {
namespace {

float scaleToFit(Size box, Size room) {
    constexpr float kFree = std::numeric_limits<float>::infinity();
    // The smaller ratio wins: a 200 x 100 box in a 300 x 300 room gives min(1.5, 3) = 1.5. If both
    // sides are free or the room has no extent, the result is 1, so followSize() can divide by it.
    const float scale = std::min(box.width > 0 ? room.width / box.width : kFree,  //
                                 box.height > 0 ? room.height / box.height : kFree);
    return scale > 0 && scale < kFree ? scale : 1;
}

}  // namespace

template <class T>
void Node::changePlace(T& field, T value) {
    // Besides saving work, this keeps an unchanged value from causing a redraw.
    if (field == value) return;
    field = value;
    m_transformStale = true;
    invalidate();
}

void Node::setPosition(Vec2 position) {
    // A position set from outside replaces the relative one. followSize() raises the flag so that
    // its own calls here do not.
    if (!m_followingParent) m_relativePosition.reset();
    changePlace(m_position, position);
}

void Node::setSize(Size size) {
    if (!m_followingParent) m_relativeSize.reset();
    adoptSize(size);
}

void Node::adoptSize(Size size) {
    if (size == m_size) return;
    changePlace(m_size, size);
    // The new size is already stored, because followParent() reads it from here. The copy allows a
    // child's onResized() to change the tree.
    for (const Handle<Node>& child : std::vector(m_children)) child->followParent();
    onResized();
}

void Node::setAnchor(Vec2 anchor) {
    changePlace(m_anchor, anchor);
}

void Node::setScaleXY(Vec2 scale) {
    if (!m_followingParent) m_fit.reset();
    changePlace(m_scale, scale);
}

void Node::setRotation(float degrees) {
    changePlace(m_rotation, degrees);
}

void Node::setSkew(Vec2 degrees) {
    changePlace(m_skew, degrees);
}

void Node::setShift(Vec2 offset) {
    changePlace(m_shift, offset);
}

void Node::setZoom(Vec2 factors) {
    changePlace(m_zoom, factors);
}

void Node::placeByCorner() {
    changePlace(m_placedByCorner, true);
}

void Node::setProjection(const std::optional<Transform>& projection) {
    changePlace(m_projection, projection);
}

void Node::setRelativePosition(const Relative& position) {
    // Without a parent the value is only kept; addChild() applies it later.
    m_relativePosition = position;
    followParent();
}

void Node::setRelativeSize(const Relative& size) {
    m_relativeSize = size;
    followParent();
}

void Node::setFit(Size box) {
    m_fit = box;
    followParent();
}

void Node::followParent() {
    if (m_parent) followSize(m_parent->m_size);
}

// Goes through the virtual setters, which a subclass may have taken over.
void Node::followSize(Size parent) {
    // The old value is put back at the end, so that a nested call does not clear the flag for the
    // outer one.
    const bool wasFollowing = std::exchange(m_followingParent, true);
    const float fit = m_fit ? scaleToFit(*m_fit, parent) : 1;
    if (m_fit) setScale(fit);
    if (m_relativeSize) {
        // The size is in the node's own units, before scaling. With a parent 300 wide and a fit of
        // 1.5, a fraction of 1 gives 200, which covers 300 on the parent.
        const Vec2 extent = m_relativeSize->in(parent * (1 / fit));
        setSize({std::max(extent.x, 0.0f), std::max(extent.y, 0.0f)});
    }
    // Comes after the size, which anchorInPoints() depends on. At half of a 300 wide parent, a
    // corner-placed node 200 wide with its anchor at 0.5 gets x = 150 - 100 = 50.
    if (m_relativePosition)
        setPosition(m_relativePosition->in(parent) - (m_placedByCorner ? anchorInPoints() : Vec2{}));
    m_followingParent = wasFollowing;
}

const Transform& Node::toParentTransform() const {
    if (!std::exchange(m_transformStale, false)) return m_transform;

    const Vec2 pivot = anchorInPoints();
    // Each later step multiplies from the left, so points are scaled first, then skewed, then
    // rotated.
    Transform local = Transform::scaling(m_scale.scaled(m_zoom));
    if (m_skew != Vec2{}) {
        local =
            Transform{{{1, std::tan(radians(m_skew.x)), 0}, {std::tan(radians(m_skew.y)), 1, 0}, {0, 0, 1}}} * local;
    }
    if (m_rotation != 0) {
        const float cosine = std::cos(radians(m_rotation)), sine = std::sin(radians(m_rotation));
        local = Transform{{{cosine, sine, 0}, {-sine, cosine, 0}, {0, 0, 1}}} * local;
    }
    // Chosen so that the pivot lands on the position: with pivot (50, 20), scale 2 and position
    // (200, 100), the origin is (100, 60), and the pivot maps to (100 + 100, 60 + 40). A
    // corner-placed node has its pivot added.
    const Vec2 origin = m_position + m_shift + (m_placedByCorner ? pivot : Vec2{}) - local.apply(pivot);
    local.m[0][2] = origin.x;
    local.m[1][2] = origin.y;
    return m_transform = local;
}

Transform Node::toWorldTransform() const {
    // Worked out anew up to the root on each call, so a moved parent need not mark its descendants
    // stale.
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

}  // namespace engine
