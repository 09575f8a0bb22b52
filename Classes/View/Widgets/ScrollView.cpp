/*
 * Moves one container node inside a clipped view by finger, by fling and by timed scrolls. Drag()
 * shifts the container at once and leaves the finger's speed in m_velocity, which update() takes
 * over when the last finger lifts: it slows each axis and springs it back if it rests out of
 * bounds. ScrollTo() uses the same velocity with a time limit, while animated offsets run as
 * actions on the container, and coasting waits for them. Halt() clears the shared motion state
 * when a new drag begins or a timed scroll ends.
 */
#include "Classes/View/Widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr std::size_t kMostTouches = 3;
constexpr float kStealDistance = 10;
// The least time Drag() divides by, so that two moves at the same instant give no infinite speed.
constexpr float kShortestMoveSeconds = 1.0f / 60;
constexpr double kRestSeconds = 0.1;  // a finger that has lain still for longer flings nothing
constexpr float kFriction = 0.08f;    // of the speed, each frame
constexpr float kRestSpeed = 1;
constexpr float kBrake = 20;  // speed lost each frame, per point beyond the bounds
constexpr float kSpringSeconds = 0.2f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kSlideRetention = 0.95f;
constexpr float kSlideInset = 0.3f;  // of the view's size
constexpr float kZoom = 1;

// Pointers to members let one loop treat both axes alike, as in position.*axis.
constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

// `beyond` is how far the content lies outside its bounds, with its sign. Pulling further out gets ever harder.
float Resisted(float move, float beyond, float windowExtent) {
    // A move inside the bounds or back towards them passes whole. With a window of 1000 and the
    // content 200 beyond, the factor is 0.8 to the fifth power, about 0.33, so a pull of 10 moves
    // it 3.3. A full window beyond, it is 0.
    if (move * beyond <= 0) return move;
    return move * std::pow(std::max(1 - std::abs(beyond) / windowExtent, 0.0f), 5.0f);
}

float Slowed(float speed, float beyond) {
    // Inside the bounds 100 becomes 92. At 10 beyond, the brake takes 200, so 300 becomes 100; a
    // speed that already leads back inwards has the other sign and grows instead.
    const float slowed = speed - (beyond != 0 ? beyond * kBrake : speed * kFriction);
    // A speed that changes sign or falls below 1 becomes exactly 0, which is what update()
    // compares with before it starts the spring.
    return slowed * speed <= 0 || std::abs(slowed) < kRestSpeed ? 0 : slowed;
}

// Moves `position` back to `bound` at the constant `speed` that was set when it first came to rest outside.
void SpringBack(float& position, float bound, float& speed, float dt) {
    const float way = bound - position;
    // A speed of zero, or one that points away from the bound, marks a new return. 40 points of
    // way then give 200 a second, and later frames keep that speed although the way shrinks.
    if (speed * way <= 0) speed = way / kSpringSeconds;
    // A step that would reach or pass the bound lands on it exactly. A position already there has
    // no way to go and ends here too.
    if (std::abs(speed * dt) < std::abs(way)) {
        position += speed * dt;
    } else {
        position = bound;
        speed = 0;
    }
}

}  // namespace

Handle<ScrollView> ScrollView::create(Size size, Handle<Node> container) {
    // The direction is const and set by the constructor, so a view made here scrolls both ways.
    const auto view = make<ScrollView>();
    view->initWithViewSize(size, std::move(container));
    return view;
}

Handle<ScrollView> ScrollView::viewWithViewSize(Size size, Handle<Node> container) {
    return create(size, std::move(container));
}

ScrollView::ScrollView(Direction direction) : m_direction(direction) {
    // Buttons in the content still get their touches this way. Drag() takes a touch over once it
    // has travelled far enough.
    setSwallowsTouches(false);
    Layer::setTouchEnabled(true);
    setUpdateEnabled(true);
}

void ScrollView::initWithViewSize(Size size, Handle<Node> container) {
    setViewSize(size);
    setContainer(std::move(container));
}

// ---- The container

void ScrollView::setContainer(Handle<Node> container) {
    // The old container must be gone and the pointer null before the new one is added, or
    // addChild() would put the new node inside the old container.
    removeAllChildren();
    m_container = nullptr;
    if (container) addChild(std::move(container));
}

void ScrollView::addChild(Handle<Node> child) {
    // With this anchor a container's position is its lower left corner, as the offsets assume.
    child->setAnchor({0, 0});
    if (m_container) return m_container->addChild(std::move(child));
    // Stored before the handle is moved into the layer below.
    m_container = child;
    Layer::addChild(std::move(child));
    m_container->setPosition({});
}

Size ScrollView::getContentSize() const {
    return m_container ? m_container->size() : size();
}

bool ScrollView::isNodeVisible(const Node& node) const {
    // Both rectangles are in world coordinates, and a node that is only partly in view counts as
    // visible.
    return node.worldBounds().intersects(getViewRect());
}

void ScrollView::drawTree(Renderer& renderer, const DrawState& state) {
    renderer.clipToRect(state.transform.apply(bounds()), [&] { Layer::drawTree(renderer, state); });
}

void ScrollView::SetContentPaused(bool paused) {
    if (!m_container) return;
    m_container->setPaused(paused);
    for (const Handle<Node>& child : m_container->children()) child->setPaused(paused);
}

// ---- Offsets

Vec2 ScrollView::AlongDirection(Vec2 vector) const {
    return {m_direction == Vertical ? 0 : vector.x, m_direction == Horizontal ? 0 : vector.y};
}

Vec2 ScrollView::minContainerOffset() const {
    // A view of 200 over content of 500 gives -300, so offsets run from -300 to 0. Content of 150
    // gives +50, which lies above the maximum.
    return m_container ? size().extent() - m_container->size().extent().scaled(m_container->scale()) : Vec2{};
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // The lower bound is applied last, so it wins when it exceeds the upper one: content of 150 in
    // a view of 200 always lands on 50. std::clamp() would not do, as it requires ordered bounds.
    return {std::max(low.x, std::min(offset.x, high.x)), std::max(low.y, std::min(offset.y, high.y))};
}

Vec2 ScrollView::getContentOffset() const {
    return m_container ? m_container->position() : Vec2{};
}

void ScrollView::setContentOffset(Vec2 offset, bool) {
    if (m_container) m_container->setPosition(Clamped(offset));
}

// The offset is not clamped. If the action ends out of bounds, update() springs the container
// back.
void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    if (m_container) m_container->run(act::moveTo(seconds, offset));
}

void ScrollView::ScrollTo(Vec2 point, float seconds) {
    // A view of 200 has its centre at 100, so point 300 asks for offset -200, which is then
    // clamped. An axis that does not scroll gets no way at all.
    const Vec2 way = AlongDirection(Clamped(size().center() - point) - getContentOffset());
    if (seconds <= 0) return setContentOffset(getContentOffset() + way);
    m_velocity = way / seconds;
    m_scrollTimeLeft = seconds;
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 offset = getContentOffset();
    // Corrects just the axes that scroll and leaves the other one where it is.
    const Vec2 inBounds = offset + AlongDirection(Clamped(offset) - offset);
    if (animated) {
        setContentOffsetInDuration(inBounds, kSettleSeconds);
    } else if (m_container) {
        m_container->setPosition(inBounds);
    }
}

bool ScrollView::deaccelerateScrolling(Vec2& distance) {
    if (m_dragging || !m_container) return false;
    const Vec2 wanted = getContentOffset() + distance;
    const Vec2 inset = size().extent() * kSlideInset;
    Vec2 reached = Clamped(wanted);
    bool atBound = false;
    for (const auto axis : kAxes) {
        const float beyond = wanted.*axis - reached.*axis;
        atBound |= std::abs(beyond) >= inset.*axis;
        // The content may pass its bounds by up to 0.3 of the view: in a view of 200, a step that
        // ends 90 beyond is held at 60 and counts as having hit the end.
        reached.*axis += std::clamp(beyond, -(inset.*axis), inset.*axis);
    }
    m_container->setPosition(reached);
    // The part of the step that was cut off is lost before the 5% is taken: 100 with 30 cut off
    // leaves 66.5.
    distance = (distance - (wanted - reached)) * kSlideRetention;

    const bool resting = atBound || (std::abs(distance.x) <= 1 && std::abs(distance.y) <= 1);
    if (resting) relocateContainer(true);
    return !resting;
}

float ScrollView::getZoomScale() const {
    return m_container ? m_container->scale().x : kZoom;
}

void ScrollView::setZoomScale(float scale, bool animated) {
    if (animated) return setZoomScaleInDuration(scale, kSettleSeconds);
    if (!m_container || scale == getZoomScale()) return;
    m_container->setScale(kZoom);
    setContentOffset(getContentOffset());
}

void ScrollView::setZoomScaleInDuration(float scale, float seconds) {
    // The two zoom setters call each other without looping: the animated path arrives with a
    // positive time, and this one goes back without animation.
    if (seconds <= 0) return setZoomScale(scale);
    run(act::progress(seconds, [this, scale, from = getZoomScale()](float t) { setZoomScale(lerp(from, scale, t)); }));
}

// ---- Coasting

void ScrollView::update(float dt) {
    if (!m_container) return;
    Vec2 position = m_container->position();
    if (m_scrollTimeLeft) {
        // The last step uses only the time that is left, so a long frame does not overshoot the
        // target. Neither friction nor spring acts during a timed scroll.
        m_container->setPosition(position + m_velocity * std::min(dt, *m_scrollTimeLeft));
        *m_scrollTimeLeft -= dt;
        if (*m_scrollTimeLeft <= 0) Halt();
        return;
    }
    // A finger or a running action owns the position, and coasting would pull against it.
    if (m_dragging || m_container->hasActions()) return;

    for (const auto axis : kAxes) {
        // The brake looks at where the axis stood before this frame's step; the spring's bound is
        // worked out again after it.
        m_velocity.*axis = Slowed(m_velocity.*axis, position.*axis - Clamped(position).*axis);
        position.*axis += m_velocity.*axis * dt;
        if (m_velocity.*axis == 0) SpringBack(position.*axis, Clamped(position).*axis, m_springSpeed.*axis, dt);
    }
    m_container->setPosition(position);
}

void ScrollView::Halt() {
    m_velocity = m_springSpeed = {};
    m_scrollTimeLeft.reset();
}

// ---- Touches

void ScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    // Held touches are dropped when touching is switched off, so a finger whose end is never
    // reported here cannot block the next drag.
    if (enabled) return;
    m_touches.clear();
    m_dragging = m_touchMoved = false;
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    // Once a drag has moved, further fingers are refused until all are lifted.
    if (!m_container || !isShown() || m_touches.size() >= kMostTouches || m_touchMoved) return false;
    if (!getViewRect().contains(touch.location)) return false;

    m_touches.push_back(touch);
    // A second finger ends the drag, and lifting it does not bring the drag back: the flag is set
    // again only by a first finger.
    m_dragging = m_touches.size() == 1;
    if (m_dragging) {
        Halt();
        m_lastMoveTime = Clock::uptime();
    } else if (m_touches.size() == 2) {
        m_touchLength = FingerDistance();
    }
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // The stored copy has to be renewed first, because FingerDistance() reads the stored touches.
    for (Touch& held : m_touches) {
        if (held.id == touch.id) held = touch;
    }
    if (!m_container || !isShown()) return;
    if (m_touches.size() == 2 && m_touchLength > 0) setZoomScale(getZoomScale() * FingerDistance() / m_touchLength);
    if (m_touches.size() == 1 && m_dragging) Drag(touch);
}

float ScrollView::FingerDistance() const {
    return distance(m_touches[0].location, m_touches[1].location);
}

void ScrollView::Drag(const Touch& touch) {
    // The speed comes from the latest move alone: 5 points in a sixtieth of a second make 300 a
    // second.
    const float dt = std::max(static_cast<float>(Clock::uptime() - m_lastMoveTime), kShortestMoveSeconds);
    m_lastMoveTime = Clock::uptime();
    m_touchMoved = true;
    if (distance(toLocal(touch.location), toLocal(touch.start)) > kStealDistance) cancelAndStoleTouch(touch);
    // A finger outside the view moves nothing, but its time has been noted, so the first move back
    // inside is not measured over the whole absence.
    if (!getViewRect().contains(touch.location)) return;

    const Vec2 move = AlongDirection(toLocal(touch.location) - toLocal(touch.previous));
    m_velocity = move / dt;

    Vec2 position = m_container->position();
    const Vec2 beyond = position - Clamped(position);
    const Vec2 window = Director::instance().visibleSize().extent();
    for (const auto axis : kAxes) position.*axis += Resisted(move.*axis, beyond.*axis, window.*axis);
    m_container->setPosition(position);
}

// What began as a press on a button in the content is a drag from now on.
void ScrollView::cancelAndStoleTouch(const Touch& touch) {
    Director::instance().input().cancelTouch(touch.id, this);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (Clock::uptime() - m_lastMoveTime > kRestSeconds) m_velocity = {};
    onTouchCancelled(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    const auto isLifted = [&](const Touch& held) { return held.id == touch.id; };
    m_touches.erase(std::remove_if(m_touches.begin(), m_touches.end(), isLifted), m_touches.end());
    // Only the last finger to go clears the flags, and from then on update() may coast. A
    // cancelled touch keeps its velocity, while onTouchEnded() may have cleared it.
    if (m_touches.empty()) m_dragging = m_touchMoved = false;
}

// Called from both update() and drawTree(), so the content is in place whichever comes first.
void VQScrollVNode::initPosition() {
    if (m_positioned) return;
    m_positioned = true;
    // The lowest offset brings the tops together: content of 500 in a view of 200 sits at -300,
    // with its upper edge at 200.
    setContentOffset({0, minContainerOffset().y});
}

void VQScrollVNode::update(float dt) {
    initPosition();
    ScrollView::update(dt);
}

void VQScrollVNode::drawTree(Renderer& renderer, const DrawState& state) {
    initPosition();
    ScrollView::drawTree(renderer, state);
}
