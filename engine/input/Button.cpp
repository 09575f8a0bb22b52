/*
 * Turns touches into handler calls and keeps the look in step with the state. A touch that begins
 * on the button is remembered by its id; moves switch the pressed flag as the finger leaves and
 * returns, and an end on the button runs the handler. The enabled, selected and pressed flags
 * change through change(), which shows or hides the children tied to states, while restyled()
 * derives the scale and tints from the same state().
 */
#include "engine/input/Button.h"

#include <algorithm>
#include <utility>

#include "engine/layout/Property.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr Color kPressedTint{205, 205, 205, 255};
constexpr Color kDisabledTint{165, 170, 180, 150};

}  // namespace

Button::Button() {
    Node::setAnchor({0.5f, 0.5f});
    setTouchPriority(kTouchPriority);
    Node::setTouchEnabled(true);
}

void Button::activate() {
    // The handler may drop the last other reference to this button, so this one holds it until the
    // call returns.
    const Handle<Button> alive(this);
    // A copy, since the handler may replace itself.
    if (const Handler handler = m_handler) handler(*this);
}

void Button::setEnabled(bool enabled) {
    // Clears the touch id too, so a finger that is still down can no longer tap, even if the
    // button is enabled again before it lifts.
    if (!enabled) letGo();
    change(m_enabled, enabled);
}

void Button::setSelected(bool selected) {
    change(m_selected, selected);
}

bool Button::acceptsTouches() const {
    // Only a direct parent counts: a button nested deeper in a menu does not follow its switch.
    const auto* menu = dynamic_cast<const Menu*>(parent());
    return m_enabled && isTouchEnabled() && isShown() && (!menu || menu->isEnabled());
}

void Button::showOnlyIn(Node& child, int states) {
    m_looks.emplace_back(&child, states);
    refreshLook();
}

bool Button::hitTest(Vec2 world) const {
    for (const Node* node = parent(); node; node = node->parent()) {
        if (!node->showsChildrenAt(world)) return false;
    }
    if (containsWorldPoint(world)) return true;
    const Rect drawn = worldBounds();
    // An empty button gets no target at all. One drawn 20 by 50 points is tested as 32 by 50
    // around the same centre, 6 points more on either side.
    if (drawn.area() <= 0 || std::min(drawn.size.width, drawn.size.height) >= kSmallestTarget) return false;
    const Size target{std::max(drawn.size.width, kSmallestTarget), std::max(drawn.size.height, kSmallestTarget)};
    return Rect::around(drawn.center(), target).contains(world);
}

bool Button::onTouchBegan(const Touch& touch) {
    if (m_touchId || !acceptsTouches() || !hitTest(touch.location)) return false;
    m_touchId = touch.id;
    change(m_pressed, true);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    if (m_touchId == touch.id) change(m_pressed, hitTest(touch.location));
}

void Button::onTouchEnded(const Touch& touch) {
    if (m_touchId != touch.id) return;
    // Comes before the handler, which thus finds the button released and may even disable or
    // remove it.
    letGo();
    if (acceptsTouches() && hitTest(touch.location)) activate();
}

void Button::onTouchCancelled(const Touch& touch) {
    if (m_touchId == touch.id) letGo();
}

void Button::letGo() {
    m_touchId.reset();
    change(m_pressed, false);
}

bool Button::setProperty(std::string_view name, const Property& value) {
    // clang-format off
    if (name == "enabled") setEnabled(value.boolean());
    else if (name == "selected") setSelected(value.boolean());
    else if (name == "sinks") m_sinks = value.boolean();
    else return Node::setProperty(name, value);
    // clang-format on
    return true;
}

bool Button::setChildProperty(Node& child, std::string_view name, const Property& value) {
    if (name != "when") return false;
    int states = 0;
    for (const std::string& word : value.words()) {
        // The position in this list is the bit to set, so the order must match State: "disabled"
        // is at 2, and 1 << 2 is 4.
        states |= 1 << Property(word).choice({"normal", "pressed", "disabled", "selected"});
    }
    showOnlyIn(child, states);
    return true;
}

DrawState Button::restyled(const DrawState& inherited) const {
    DrawState look = inherited;
    if (m_sinks && state() == Pressed) {
        look.transform = look.transform * Transform::scaling({kPressedScale, kPressedScale}, size().center());
        look.color = look.color * kPressedTint;
    }
    if (m_sinks && state() == Disabled) look.color = look.color * kDisabledTint;
    return look;
}

Button::State Button::state() const {
    // The first flag that applies wins, so a button both selected and disabled counts as Selected
    // and gets no disabled tint.
    return m_selected ? Selected : !m_enabled ? Disabled : m_pressed ? Pressed : Normal;
}

void Button::change(bool& flag, bool value) {
    if (std::exchange(flag, value) != value) refreshLook();
}

void Button::refreshLook() {
    for (const auto& [child, states] : m_looks) child->setVisible((states & state()) != 0);
    invalidate();
}

void Menu::addChild(Handle<Node> child) {
    // Replaces the priority set by the constructor, so that the button is asked earlier. It must
    // precede the move, which empties the handle.
    if (child.as<Button>()) child->setTouchPriority(kTouchPriority);
    Node::addChild(std::move(child));
}

}  // namespace engine
