/*
 * Listens at the button's own priority without swallowing the touch, so the button can still
 * receive it, and scales the whole node up on a press and back on its end or cancellation.
 */
#include "Classes/View/Widgets/VQTouchActionNode.h"

#include "engine/actions/Actions.h"

namespace {

constexpr int kScaleActionTag = 10001;
constexpr float kScaleSeconds = 0.05f;
constexpr float kPressedScale = 1.1f;

}  // namespace

VQTouchActionNode::VQTouchActionNode() {
    setTouchPriority(engine::Button::kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void VQTouchActionNode::setHighlighted(bool highlighted) {
    // A quick release comes while the node still swells; the two scalings must not run together.
    stopAction(kScaleActionTag);
    // A node disabled during a press still returns to 1.
    run(engine::act::scaleTo(kScaleSeconds, highlighted && m_enabled ? kPressedScale : 1), kScaleActionTag);
}

void VQTouchActionNode::addChild(engine::Handle<Node> child) {
    if (const auto button = child.as<engine::Button>()) m_button = button;
    Node::addChild(std::move(child));
}

bool VQTouchActionNode::onTouchBegan(const engine::Touch& touch) {
    if (!m_enabled || !m_button || !m_button->isShown() || !m_button->hitTest(touch.location)) return false;
    setHighlighted(true);
    return true;
}

void VQTouchActionNode::onExit() {
    stopAction(kScaleActionTag);
}
