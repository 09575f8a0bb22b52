// Gathers a node's plain sprites under batch nodes, one for each run of sprites with the same picture.
#pragma once

#include "engine/graphics/BatchNode.h"

class VQAutoBatchComp {
public:
    explicit VQAutoBatchComp(engine::Node& owner) : m_owner(owner) {}

    // For the owner's addChild(): true when the child was not taken, and the owner must add it itself.
    bool OnAddChild(const engine::Handle<engine::Node>& child, int zOrder, int tag);

private:
    engine::Node& m_owner;
    engine::Handle<engine::BatchNode> m_batch;
};
