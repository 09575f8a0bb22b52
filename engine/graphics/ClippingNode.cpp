/*
 * Draws its children through the renderer's stencil or rectangle clip, or unclipped when it has
 * neither a stencil nor an area. The stencil is also a child, so it shares the node's transform,
 * but drawing leaves it out of the content.
 */
#include "engine/graphics/ClippingNode.h"

#include "engine/graphics/Renderer.h"
#include "engine/layout/Property.h"

namespace engine {

Node* ClippingNode::stencil() const {
    return m_stencil.get();
}

void ClippingNode::setStencil(Handle<Node> stencil) {
    // An earlier stencil that has since moved to another parent is left there.
    if (m_stencil && m_stencil != stencil && m_stencil->parent() == this) m_stencil->removeFromParent();
    m_stencil = stencil;
    // A stencil that is a child already is not added twice.
    if (stencil && stencil->parent() != this) Node::addChild(stencil);
    invalidate();
}

void ClippingNode::setAlphaThreshold(float threshold) {
    if (threshold != m_alphaThreshold) invalidate();
    m_alphaThreshold = threshold;
}

bool ClippingNode::showsChildrenAt(Vec2 world) const {
    // With a stencil each point counts as showing, as its shape is not tested here; a node without
    // area clips nothing.
    return m_stencil || bounds().area() <= 0 || containsWorldPoint(world);
}

bool ClippingNode::setProperty(std::string_view name, const Property& value) {
    if (name != "threshold") return Node::setProperty(name, value);
    setAlphaThreshold(value.number());
    return true;
}

bool ClippingNode::setChildProperty(Node& child, std::string_view name, const Property& value) {
    if (name != "stencil") return Node::setChildProperty(child, name, value);
    // False changes nothing, so it does not remove a stencil set before.
    if (value.boolean()) setStencil(&child);
    return true;
}

void ClippingNode::drawTree(Renderer& renderer, const DrawState& state) {
    const auto content = [&] {
        for (const Handle<Node>& child : children()) {
            if (child != m_stencil) child->render(renderer, state);
        }
    };
    if (m_stencil) {
        renderer.clipToStencil([&] { m_stencil->render(renderer, state); }, m_alphaThreshold, content);
    } else if (size().width > 0 && size().height > 0) {
        // The clip takes the rectangle after the node's transform, while the children get the
        // untransformed bounds' state.
        renderer.clipToRect(state.transform.apply(bounds()), content);
    } else {
        content();
    }
}

}  // namespace engine
