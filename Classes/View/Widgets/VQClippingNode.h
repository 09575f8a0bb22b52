// Clipping to the shape of a picture.
#pragma once

#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/Sprite.h"

// The picture. Its property "m_fAlphaThreshold" is the alpha above which it lets the others show.
class VQStencilNode : public engine::Sprite {
public:
    float GetAlphaThreshold() const { return m_fAlphaThreshold; }

    bool setProperty(std::string_view name, const engine::Property& value) override;

private:
    float m_fAlphaThreshold = 1;
};

// Takes a VQStencilNode child as its stencil instead of drawing it.
class VQClippingNode : public engine::ClippingNode {
public:
    void addChild(engine::Handle<engine::Node> child) override;
};
