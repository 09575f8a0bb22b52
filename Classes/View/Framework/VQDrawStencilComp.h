// A rounded rectangle of a node's size, to clip that node with.
#pragma once

#include "engine/graphics/ShapeNode.h"

class VQDrawStencilComp {
public:
    explicit VQDrawStencilComp(engine::Node& owner) : m_owner(owner) {}

    bool Init() { return true; }
    void SetRadius(float radius);
    void RebuildDrawNode();
    // Null until it has been built.
    const engine::Handle<engine::ShapeNode>& GetDrawNode() const { return m_drawNode; }

private:
    engine::Node& m_owner;
    engine::Handle<engine::ShapeNode> m_drawNode;
    float m_radius = 10;
};
