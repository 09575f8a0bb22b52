/*
 * Shows and hides a button whose tap hides it and calls AutoComplete on the current table, found
 * through the view manager's logic. The flag m_shown changes at once, while visibility follows the
 * timelines: show makes the node visible before its animation, and hide leaves it visible until
 * the disappear timeline has completed. AfterCreate comes first, as it sets the callback for that.
 */
#include "Classes/View/Table/VQCollectAllLayer.h"

#include "Classes/BrushCore/Runtime/VQLogError.h"
#include "Classes/View/Table/VQGameLayerBase.h"
#include "Classes/View/Table/VQGameLayerLogic.h"
#include "Classes/View/VQViewManager.h"
#include "engine/layout/TimelinePlayer.h"

namespace {

constexpr int kAboveTableZ = 100000;

// A layout that lacks them has, in effect, nothing to animate the button with.
bool CanAnimate(const engine::Node& node) {
    const engine::TimelinePlayer* timelines = node.timelines();
    return timelines && timelines->has(VQCollectAllLayer::ANIMATION_APPEAR) &&
           timelines->has(VQCollectAllLayer::ANIMATION_DISAPPEAR);
}

VQGameLayerLogic& Logic() {
    return *VQViewManager::GetInstance()->GetGameLayerLogic();
}

}  // namespace

void VQCollectAllLayer::Bind(VQBindings& bind) {
    bind.Tap("onCollectAll", &VQCollectAllLayer::onCollectAll);
}

void VQCollectAllLayer::AfterCreate() {
    setZOrder(kAboveTableZ);
    initHide();
    if (!CanAnimate(*this)) {
        VQ_LOG_ERROR("the animation manager should not be null.");
        return;
    }
    timelines()->setCompletionCallback([this] { OnAnimationEnd(timelines()->lastCompleted()); });
}

void VQCollectAllLayer::OnAnimationEnd(const std::string& name) {
    if (name == ANIMATION_DISAPPEAR) {
        setVisible(false);
    } else if (name != ANIMATION_APPEAR) {
        VQ_LOG_ERROR("wrong animation name on game laoding layer.");
    }
}

void VQCollectAllLayer::show() {
    // The exchange yields the old value, so repeated calls, one after each move for instance, do
    // not restart the animation.
    if (std::exchange(m_shown, true)) return;
    setVisible(true);
    if (CanAnimate(*this)) PlayAnimation(ANIMATION_APPEAR);
}

// Without its two timelines the button shows and hides at once.
void VQCollectAllLayer::hide() {
    if (!std::exchange(m_shown, false)) return;
    if (!CanAnimate(*this)) return setVisible(false);
    PlayAnimation(ANIMATION_DISAPPEAR);
}

void VQCollectAllLayer::initHide() {
    m_shown = false;
    setVisible(false);
}

bool VQCollectAllLayer::IsCanOperate() const {
    const VQGameLayerBase* table = Logic().GetLayer();
    // The flag falls as soon as hide begins, so a button still on its way out cannot be operated
    // again.
    return m_shown && table && table->IsCanOperate() && Logic().CanOperation();
}

void VQCollectAllLayer::onCollectAll() {
    hide();
    Logic().GetLayer()->AutoComplete();
}
