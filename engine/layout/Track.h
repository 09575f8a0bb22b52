// The keyframes of one property of one node.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/actions/Ease.h"
#include "engine/base/Handle.h"

namespace engine {

class Node;
class Property;

class Track : public Object {
public:
    enum class Kind { Move, Scale, Rotation, Skew, Opacity, Color, Visible };
    using Value = std::array<float, 3>;

    struct Key {
        float time;
        Value value;
        Ease ease;  // of the way to this key; none is linear
    };

    Track(Node& node, Kind kind, std::vector<Key> keys) : m_node(&node), m_kind(kind), m_keys(std::move(keys)) {}

    // From an attribute such as scale="0: 0.5; 0.25: 1 back-out". Throws LayoutError.
    static Handle<Track> parse(Node& node, const std::string& property, const Property& keys);

    // A track that keeps the property as it is now.
    Handle<Track> holdingPresentValue() const;
    // A track that takes `seconds` from the present value to this track's first; null when the node is gone.
    Handle<Track> glideToStart(float seconds) const;
    bool animatesSameAs(const Track& other) const {
        return m_node.get() == other.m_node.get() && m_kind == other.m_kind;
    }

    float length() const { return m_keys.back().time; }
    void show(float time) const;

private:
    Value valueAt(float time) const;

    Weak<Node> m_node;
    Kind m_kind;
    std::vector<Key> m_keys;  // by time, at least one
};

}  // namespace engine
