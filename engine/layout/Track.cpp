/*
 * Reads keyframes from text and sets a node's property to the value for a given time. Values of
 * every kind are held as three floats, so one interpolation serves all; parseValue(), read() and
 * write() must agree on which slots a kind uses. The node is held weakly: show() does nothing once
 * it is gone.
 */
#include "engine/layout/Track.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/layout/Property.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using Kind = Track::Kind;
using Value = Track::Value;

Value valueOf(Vec2 v) {
    return {v.x, v.y};
}

// Alpha is left out, so a colour track does not animate it.
Value valueOf(Color c) {
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

Value parseValue(Kind kind, const Property& text) {
    switch (kind) {
        case Kind::Rotation:
        case Kind::Opacity: return {text.number()};
        case Kind::Color: return valueOf(text.color());
        case Kind::Visible: return {text.boolean() ? 1.0f : 0.0f};
        // Move, scale and skew, for which one number stands for both axes.
        default: return valueOf(text.vec2());
    }
}

Value read(const Node& node, Kind kind) {
    switch (kind) {
        case Kind::Move: return valueOf(node.shift());
        case Kind::Scale: return valueOf(node.zoom());
        case Kind::Rotation: return {node.rotation()};
        case Kind::Skew: return valueOf(node.skew());
        case Kind::Opacity: return {static_cast<float>(node.opacity())};
        case Kind::Color: return valueOf(node.color());
        case Kind::Visible: return {node.isVisible() ? 1.0f : 0.0f};
    }
    return {};
}

// The counterpart of read(): what one stores in a slot the other must take from it, or holding a
// present value would change it.
void write(Node& node, Kind kind, const Value& v) {
    switch (kind) {
        case Kind::Move: return node.setShift({v[0], v[1]});
        case Kind::Scale: return node.setZoom({v[0], v[1]});
        case Kind::Rotation: return node.setRotation(v[0]);
        case Kind::Skew: return node.setSkew({v[0], v[1]});
        case Kind::Opacity: return node.setOpacity(whole(v[0]));
        // Eases that overshoot, such as back-out, can carry a channel outside 0 to 255.
        case Kind::Color: return node.setColor(Color::clamped(whole(v[0]), whole(v[1]), whole(v[2])));
        case Kind::Visible: return node.setVisible(v[0] != 0);
    }
}

const std::map<std::string, Ease>& namedEases() {
    // An empty ease means linear to valueAt(). With "step" the earlier value stays until the key's
    // time, then jumps.
    static const std::map<std::string, Ease> eases{
        {"linear", nullptr},
        {"in", ease::in(2)},
        {"out", ease::slowDown(2)},
        {"in-out", ease::inOut(2)},
        {"sine", ease::sineInOut()},
        {"back-in", ease::backIn()},
        {"back-out", ease::backOut()},
        {"bounce", ease::bounceOut()},
        {"elastic", ease::elasticOut()},
        {"step", [](float) { return 0.0f; }},
    };
    return eases;
}

// For "0.25: 1 back-out" the halves are "0.25" and "1 back-out"; the last word names an ease and
// is cut off, which leaves "1". Without a colon the time is 0.
Track::Key parseKey(Kind kind, const std::string& text) {
    const std::vector<std::string> halves = Property(text).split(':');
    if (halves.empty() || halves.size() > 2) throw LayoutError("\"" + text + "\" is not a keyframe");

    std::string value = halves.back();
    Ease ease;
    const std::size_t blank = value.rfind(' ');
    // Without a blank, rfind() gives npos, and adding 1 wraps to 0, so the whole value is looked
    // up. A plain "1" is no ease and stays as it is.
    if (const auto named = namedEases().find(value.substr(blank + 1)); named != namedEases().end()) {
        ease = named->second;
        value = value.substr(0, value.find_last_not_of(' ', blank) + 1);
    }
    return {halves.size() == 2 ? Property(halves[0]).number() : 0, parseValue(kind, Property(value)), ease};
}

}  // namespace

Handle<Track> Track::parse(Node& node, const std::string& property, const Property& text) {
    // The index is cast to Kind, so the names must stay in the order of the enumerators.
    const auto kind = static_cast<Kind>(
        Property(property).choice({"move", "scale", "rotation", "skew", "opacity", "color", "visible"}));
    std::vector<Key> keys;
    for (const std::string& key : text.split(';')) keys.push_back(parseKey(kind, key));
    // Equal times pass, and make a jump: with "0: 0; 1: 5; 1: 9" the value at 1 is 9. The other
    // methods count on at least one key.
    if (keys.empty() || !std::is_sorted(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; })) {
        throw LayoutError(property + " needs keyframes in the order of their times");
    }
    return make<Track>(node, kind, std::move(keys));
}

Handle<Track> Track::holdingPresentValue() const {
    // Dereferenced below without a check, so callers must know that the node is alive.
    Node& node = *m_node.get();
    return make<Track>(node, m_kind, std::vector<Key>{{0, read(node, m_kind), nullptr}});
}

Handle<Track> Track::glideToStart(float seconds) const {
    if (!m_node.get()) return nullptr;
    const Handle<Track> glide = holdingPresentValue();
    // The goal is the first key's value, whatever that key's time is.
    glide->m_keys.push_back({seconds, m_keys.front().value, nullptr});
    return glide;
}

void Track::show(float time) const {
    if (Node* node = m_node.get()) write(*node, m_kind, valueAt(time));
}

Track::Value Track::valueAt(float time) const {
    // Finds the first key strictly later than `time`. Before the first key its value holds, and
    // after the last key the last value does.
    const auto to = std::find_if(m_keys.begin(), m_keys.end(), [&](const Key& key) { return key.time > time; });
    if (to == m_keys.begin()) return to->value;
    const Key& from = *(to - 1);
    // Visibility has no values in between, so it changes only when a key is reached.
    if (to == m_keys.end() || m_kind == Kind::Visible) return from.value;

    // The divisor is above zero, as from.time <= time < to->time. For keys 0: 0.5 and 0.25: 1,
    // time 0.125 gives 0.5 and, if linear, the value 0.75.
    const float linear = (time - from.time) / (to->time - from.time);
    const float t = to->ease ? to->ease(linear) : linear;
    return {lerp(from.value[0], to->value[0], t), lerp(from.value[1], to->value[1], t),
            lerp(from.value[2], to->value[2], t)};
}

}  // namespace engine
