// Shows its children only where its stencil draws or, without a stencil, only inside its own rectangle.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    Node* stencil() const;
    // The stencil is placed and animated like any child, but never seen. It replaces an earlier one.
    void setStencil(Handle<Node> stencil);
    // Children show where the stencil's alpha is above this. At 1, the default, all of its quads count whole.
    void setAlphaThreshold(float threshold);
    float alphaThreshold() const { return m_alphaThreshold; }

    bool showsChildrenAt(Vec2 world) const override;
    bool setProperty(std::string_view name, const Property& value) override;
    bool setChildProperty(Node& child, std::string_view name, const Property& value) override;

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Handle<Node> m_stencil;
    float m_alphaThreshold = 1;
};

}  // namespace engine
