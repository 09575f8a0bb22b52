/*
 * The pages lie in one container, each a carousel's size further along the axis, and a page is
 * shown by moving the container the opposite way. InitShow jumps and DeltaIndex slides; both clamp
 * the index, stop a slide still running and then call the change callback. A swipe ends in
 * DeltaIndex through TouchMove.
 */
#include "Classes/View/Widgets/VQStepScrollNode.h"

#include <algorithm>

#include "Classes/View/Framework/VQViewDef.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kSlideActionTag = 10003;
constexpr float kSlideSpeed = 1750;
constexpr float kSwipeDistance = 20;

}  // namespace

VQStepScrollNode::VQStepScrollNode() : m_container(make<Node>()) {
    addChild(m_container);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void VQStepScrollNode::addStepItem(Handle<Node> page) {
    if (!page) return;
    m_pages.push_back(page);
    m_container->addChild(page);
    PlacePages();
}

void VQStepScrollNode::PlacePages() {
    // Targets are negative, so subtracting them moves forward: at a width of 300, page 2 has the
    // target -600 and its centre at 150 + 600 = 750.
    for (int i = 0; i < GetCount(); ++i) m_pages[i]->setPosition(size().center() - GetTargetPosition(i));
    // Three pages of 300 give 300 + 600 = 900. With no pages the index is -1 and the extent along
    // the axis comes to 0.
    const Vec2 extent = size().extent() - GetTargetPosition(GetCount() - 1);
    m_container->setSize({extent.x, extent.y});
}

void VQStepScrollNode::onResized() {
    PlacePages();
    m_container->stopAction(kSlideActionTag);
    // Before a page is chosen the index is -1, which would leave the container one page off.
    m_container->setPosition(GetTargetPosition(std::max(m_index, 0)));
}

Vec2 VQStepScrollNode::GetTargetPosition(int index) const {
    return Axis().scaled(size().extent()) * static_cast<float>(-index);
}

// -1 when there are no pages.
int VQStepScrollNode::Clamp(int index) const {
    return std::min(std::max(index, 0), GetCount() - 1);
}

void VQStepScrollNode::InitShow(int index) {
    if (index == m_index) return;
    m_index = Clamp(index);
    m_container->stopAction(kSlideActionTag);
    m_container->setPosition(GetTargetPosition(m_index));
    Notify();
}

void VQStepScrollNode::DeltaIndex(int delta) {
    if (delta == 0) return;
    m_index = Clamp(m_index + delta);
    const Vec2 target = GetTargetPosition(m_index);
    // Measured from where the container is now, so a slide that interrupts another keeps the same
    // mean speed: 350 units take 0.2 seconds.
    const float seconds = distance(m_container->position(), target) / kSlideSpeed;
    m_container->stopAction(kSlideActionTag);
    m_container->run(act::eased(act::moveTo(seconds, target), ease::out(2)), kSlideActionTag);
    PlayInterfaceSound("5_switch");
    Notify();
}

void VQStepScrollNode::TouchMove(Vec2 drag) {
    // The axis zeroes the other component, so the sum is the signed way along it. A horizontal
    // drag of (-30, 100) gives -30: the next page.
    const Vec2 along = drag.scaled(Axis());
    DeltaIndex(along.x + along.y < 0 ? 1 : -1);
}

void VQStepScrollNode::Notify() {
    if (m_onChange) m_onChange();
}

bool VQStepScrollNode::onTouchBegan(const Touch& touch) {
    return isShown() && containsWorldPoint(touch.location);
}

void VQStepScrollNode::onTouchMoved(const Touch& touch) {
    const Vec2 drag = touch.location - touch.start;
    if (drag.length() <= kSwipeDistance) return;
    // Ends this touch, whose later moves would still exceed the distance and turn further pages.
    Director::instance().input().cancelTouch(touch.id);
    TouchMove(drag);
}
