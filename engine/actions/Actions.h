// The usual actions, to be combined: node->run(act::sequence({act::delay(1), act::fadeOut(0.2f), act::removeSelf()})).
#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine::act {

// Null entries are skipped, so a step can be left out with a conditional.
Handle<Action> sequence(std::vector<Handle<Action>> steps);
Handle<Action> together(std::vector<Handle<Action>> parts);
Handle<Action> repeat(Handle<Action> action, int times);
// Not for use inside another action.
Handle<Action> forever(Handle<Action> action);
Handle<Action> eased(Handle<Action> action, Ease ease);

Handle<Action> delay(float seconds);
// The running node and all above it outlive the call. Wrap what touches anything else in whileAlive(), and never
// capture a Handle of the running node: it would own itself.
Handle<Action> call(std::function<void()> callback);
// delay(), then call().
Handle<Action> after(float seconds, std::function<void()> callback);
Handle<Action> progress(float seconds, std::function<void(float)> callback);
Handle<Action> show();
Handle<Action> hide();
Handle<Action> removeSelf();

Handle<Action> moveTo(float seconds, Vec2 position);
Handle<Action> moveBy(float seconds, Vec2 offset);
// A cubic curve from where the node stands; all three points are in the parent's space.
Handle<Action> bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Handle<Action> scaleTo(float seconds, float scale);
Handle<Action> scaleToXY(float seconds, Vec2 scale);
Handle<Action> scaleBy(float seconds, float factor);
// The shorter way round.
Handle<Action> rotateTo(float seconds, float degrees);
Handle<Action> rotateBy(float seconds, float degrees);
Handle<Action> fadeTo(float seconds, int opacity);
// From nothing to opaque, and from opaque to nothing, whatever the opacity was.
Handle<Action> fadeIn(float seconds);
Handle<Action> fadeOut(float seconds);
Handle<Action> tintTo(float seconds, Color color);

}  // namespace engine::act
