/*
 * Decides where a new child goes: plain sprites move into a batch node under the owner, and other
 * children are handed back for the owner to add.
 */
#include "Classes/View/Framework/VQAutoBatchComp.h"

#include <typeinfo>

#include "engine/graphics/Sprite.h"

bool VQAutoBatchComp::OnAddChild(const engine::Handle<engine::Node>& child, int zOrder, int tag) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
    // The exact type is compared, because a class derived from Sprite may draw in its own way. A
    // sprite without a picture has nothing to batch by.
    if (!sprite || typeid(*sprite) != typeid(engine::Sprite) || !sprite->image()) return true;

    // Only the latest batch is remembered: pictures A, A, B, A make three batches, not two.
    if (!m_batch || m_batch->image() != sprite->image()) {
        m_batch = engine::make<engine::BatchNode>(sprite->image());
        m_owner.addChild(m_batch);
    }
    child->setTag(tag);
    // The z-order now counts among the sprites of this batch, not among the owner's children.
    m_batch->addChildAt(child, zOrder);
    return false;
}
