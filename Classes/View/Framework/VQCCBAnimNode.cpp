/*
 * Builds widgets from layouts, either freshly read or taken from the pool, and ties them to their
 * surroundings. A pooled node may remove itself when a timeline completes, and taps are accepted
 * or refused by the nearest dialog above it.
 */
#include "Classes/View/Framework/VQCCBAnimNode.h"

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/View/Framework/VQCCBCache.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "engine/layout/TimelinePlayer.h"

using engine::Handle;

Handle<VQCCBAnimNode> VQCCBAnimNode::Create(const std::string& path) {
    const auto node = VQCCBCache::Read(path).as<VQCCBAnimNode>();
    VQ_CHECK_LAYOUT(node, "szFileName", path, "failed to load ccb!");
    return node;
}

Handle<VQCCBAnimNode> VQCCBAnimNode::CreateWithCache(const std::string& path, bool removeOnComplete) {
    const auto node = VQCCBCache::LoadCCB(path).as<VQCCBAnimNode>();
    VQ_CHECK_LAYOUT(node, "szFileName", path, "failed to load anim node");
    // A pooled node still has the setting of its last use, so this is written on each load.
    node->m_removeOnComplete = removeOnComplete;
    // Captures a bare pointer on purpose: a handle would keep the use count above 1, and the pool
    // would never take the node back.
    node->timelines()->setCompletionCallback([self = node.get()] { self->onAnimComplete(); });
    return node;
}

VQCCBAnimNode::VQCCBAnimNode() : VQLayoutOwner(static_cast<Node&>(*this)) {}

void VQCCBAnimNode::onAnimComplete() {
    if (m_removeOnComplete) detach();
}

bool VQCCBAnimNode::AcceptsTaps() const {
    // The search starts at the parent and stops at the first dialog, so an outer dialog has no
    // say. A widget outside any dialog accepts taps.
    for (const Node* above = parent(); above; above = above->parent()) {
        if (const auto* dialog = dynamic_cast<const VQCCBDialog*>(above)) return dialog->IsCanOperate();
    }
    return true;
}

std::function<void()> VQCCBAnimNode::DefaultCallback(const std::string& name) {
    if (name == "onRemoveSelf") return [this] { detach(); };
    return VQLayoutOwner::DefaultCallback(name);
}
