/*
 * The stencil picture takes its alpha threshold from a layout property, and the clipping node
 * reads it once, in addChild, so the property must be set before that.
 */
#include "Classes/View/Widgets/VQClippingNode.h"

#include "engine/layout/Property.h"

bool VQStencilNode::setProperty(std::string_view name, const engine::Property& value) {
    if (name != "m_fAlphaThreshold") return Sprite::setProperty(name, value);
    m_fAlphaThreshold = value.number();
    return true;
}

void VQClippingNode::addChild(engine::Handle<Node> child) {
    ClippingNode::addChild(child);
    if (const auto picture = child.as<VQStencilNode>()) {
        setStencil(picture);
        setAlphaThreshold(picture->GetAlphaThreshold());
    }
}
