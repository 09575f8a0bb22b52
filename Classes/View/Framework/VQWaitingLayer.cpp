#include "Classes/View/Framework/VQWaitingLayer.h"

namespace {

constexpr int kTouchPriority = -100000;
constexpr int kZOrder = 100000;
constexpr float kLongestShowing = 120;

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
}

void VQWaitingLayer::Hide() {
    setVisible(false);
    setTouchEnabled(false);
}

void VQWaitingLayer::CountVisibleTime(float dt) {
    m_visibleTime += dt;
    if (m_visibleTime > kLongestShowing) Hide();
}
