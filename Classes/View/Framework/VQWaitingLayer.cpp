/*
 * Showing makes the layer visible, touchable and unpaused, and hiding undoes all three; a showing
 * ends by itself only while CountVisibleTime is being called.
 */
#include "Classes/View/Framework/VQWaitingLayer.h"

namespace {

constexpr int kTouchPriority = -100000;
constexpr int kZOrder = 100000;
constexpr float kLongestShowing = 120;

// A spinner that nobody sees must not keep the game from sleeping.
void SetTreePaused(engine::Node& node, bool paused) {
    node.setPaused(paused);
    for (const engine::Handle<engine::Node>& child : node.children()) SetTreePaused(*child, paused);
}

}  // namespace

VQWaitingLayer::VQWaitingLayer() {
    setTouchPriority(kTouchPriority);
    setZOrder(kZOrder);
    Hide();
}

void VQWaitingLayer::Show() {
    m_visibleTime = 0;
    setVisible(true);
    setTouchEnabled(true);
    SetTreePaused(*this, false);
}

void VQWaitingLayer::Hide() {
    setVisible(false);
    setTouchEnabled(false);
    SetTreePaused(*this, true);
}

void VQWaitingLayer::CountVisibleTime(float dt) {
    // Hide leaves the count as it is. Show sets it back to 0, so each showing gets the full time.
    m_visibleTime += dt;
    if (m_visibleTime > kLongestShowing) Hide();
}
