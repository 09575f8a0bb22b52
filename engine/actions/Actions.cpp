// The actions that change one thing about a node. Combinations.cpp has those made of others.
#include "engine/actions/Actions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine::act {
namespace {

// Reads a value when its turn comes, then hands it to `change` together with each progress.
template <class Value, class Change>
class Tween : public Action {
public:
    using Read = Value (Node::*)() const;

    Tween(float seconds, Read read, Change change) : Action(seconds), m_read(read), m_change(std::move(change)) {}

private:
    // Read at the start and not at construction, so that a moveBy() in a sequence sets out from
    // where the step before it left the node.
    void onStart() override { m_from = (target().*m_read)(); }
    // Works from m_from and not from the node's present value, so rounding does not add up over
    // the frames.
    void apply(float progress) override { m_change(target(), m_from, progress); }

    Read m_read;
    Change m_change;
    Value m_from{};
};

// Value comes from the getter's return type, so callers name neither it nor the type of their
// lambda.
template <class Value, class Change>
Handle<Action> tween(float seconds, Value (Node::*read)() const, Change change) {
    return make<Tween<Value, Change>>(seconds, read, std::move(change));
}

// For changes that need no starting value. With 0 seconds the body runs once per start.
class Step : public Action {
public:
    Step(float seconds, std::function<void(Node&, float)> body) : Action(seconds), m_body(std::move(body)) {}

private:
    void apply(float progress) override { m_body(target(), progress); }

    std::function<void(Node&, float)> m_body;
};

// Rounds to the nearest: from 0 to 255 at 0.5 is 127.5, which gives 128. With an ease that
// overshoots, the result can lie outside both ends.
int blend(int from, int to, float t) {
    return static_cast<int>(std::lround(lerp<float>(from, to, t)));
}

}  // namespace

Handle<Action> delay(float seconds) {
    // The empty body still takes up its time, which is what holds back the later steps of a
    // sequence.
    return make<Step>(seconds, [](Node&, float) {});
}

Handle<Action> call(std::function<void()> callback) {
    return make<Step>(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

Handle<Action> after(float seconds, std::function<void()> callback) {
    // The call has duration 0 and begins where the delay ends, so it runs in the first frame that
    // reaches `seconds`.
    return sequence({delay(seconds), call(std::move(callback))});
}

Handle<Action> progress(float seconds, std::function<void(float)> callback) {
    return make<Step>(seconds, [callback = std::move(callback)](Node&, float t) { callback(t); });
}

Handle<Action> show() {
    return make<Step>(0, [](Node& node, float) { node.setVisible(true); });
}

Handle<Action> hide() {
    return make<Step>(0, [](Node& node, float) { node.setVisible(false); });
}

Handle<Action> removeSelf() {
    return make<Step>(0, [](Node& node, float) { node.removeFromParent(); });
}

Handle<Action> moveTo(float seconds, Vec2 to) {
    return tween(seconds, &Node::position,
                 [=](Node& node, Vec2 from, float t) { node.setPosition(lerp(from, to, t)); });
}

Handle<Action> moveBy(float seconds, Vec2 offset) {
    return tween(seconds, &Node::position,
                 [=](Node& node, Vec2 from, float t) { node.setPosition(from + offset * t); });
}

Handle<Action> bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return tween(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At 0
        // only `from` counts and at 1 only `end`.
        const float u = 1 - t;
        node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                         end * (t * t * t));
    });
}

Handle<Action> scaleTo(float seconds, float scale) {
    return scaleToXY(seconds, {scale, scale});
}

Handle<Action> scaleToXY(float seconds, Vec2 to) {
    return tween(seconds, &Node::scale, [=](Node& node, Vec2 from, float t) { node.setScaleXY(lerp(from, to, t)); });
}

Handle<Action> scaleBy(float seconds, float factor) {
    // The factor is what runs, from 1 on, so the two axes keep their ratio: (2, 1) scaled by 3 is
    // (4, 2) half way and (6, 3) at the end.
    return tween(seconds, &Node::scale,
                 [=](Node& node, Vec2 from, float t) { node.setScaleXY(from * lerp(1.0f, factor, t)); });
}

Handle<Action> rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::rotation, [=](Node& node, float from, float t) {
        // remainder() brings the turn into -180 to 180, and the node is set to the target less
        // what is left of the turn. From 350 to 10 the difference of -340 becomes 20, so the
        // rotation runs from -10, which looks the same as 350, up to 10.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - t));
    });
}

Handle<Action> rotateBy(float seconds, float degrees) {
    // The turn is not shortened here: 720 degrees makes two full rounds.
    return tween(seconds, &Node::rotation,
                 [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Handle<Action> fadeTo(float seconds, int to) {
    return tween(seconds, &Node::opacity, [=](Node& node, int from, float t) { node.setOpacity(blend(from, to, t)); });
}

Handle<Action> fadeIn(float seconds) {
    return make<Step>(seconds, [](Node& node, float t) { node.setOpacity(blend(0, 255, t)); });
}

Handle<Action> fadeOut(float seconds) {
    return make<Step>(seconds, [](Node& node, float t) { node.setOpacity(blend(255, 0, t)); });
}

Handle<Action> tintTo(float seconds, Color to) {
    return tween(seconds, &Node::color, [=](Node& node, Color from, float t) {
        // clamped() catches a channel that an overshooting ease takes below 0 or above 255. The
        // colour passed on has an alpha of 255.
        node.setColor(Color::clamped(blend(from.r, to.r, t), blend(from.g, to.g, t), blend(from.b, to.b, t)));
    });
}

}  // namespace engine::act
