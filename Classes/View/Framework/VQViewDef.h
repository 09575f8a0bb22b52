// Small functions that all screens use: timelines, labels, sprites, input and timers.
#pragma once

#include <functional>
#include <string>

#include "Classes/BrushCore/Runtime/Assert.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// ---- Faults of the layout files. The value at fault is named as the code knows it, then the process ends.

#define VQ_CHECK_LAYOUT(condition, name, value, message) \
    ((condition) ? void() : (VQPrintFault(name, value), VQ_FATAL(message)))
// "Assertion failed: name:value" on the console.
void VQPrintFault(const char* name, const std::string& value);

// ---- Timelines. Playing, measuring or asking for one on a node that is no layout's root ends the process.

bool IsCCBNode(const engine::Node* node);
void PlayCCBAnimation(engine::Node* node, const std::string& name, float tween = 0);
// Null when none is running.
const char* GetRunningCCBAnimation(const engine::Node* node);
// 0 for an unknown name.
float GetCCBAnimationLength(const engine::Node* node, const std::string& name);
bool HasCCBAnimation(const engine::Node* node, const std::string& name);

// ---- Labels: the engine's, VQLabel and VQFixWidthLabel. Any other node, and null, is left alone.

void SetLabelTxt(engine::Node* node, const std::string& text);
// Shrinks the label when the text comes out wider than `maxWidth`.
void SetLabelTxtFixSize(engine::Node* node, const std::string& text, int maxWidth);

// Shows another picture, stretched to the sprite's present size.
void SetSpriteTexture(engine::Sprite* sprite, const std::string& image);

// Lets everything below `node` hear touches, or not. No look changes, and a disabled button stays disabled.
void EnableInput(engine::Node* node, bool enabled);

// Calls back after `seconds`, on a timer node under `parent` that then removes itself.
engine::Handle<engine::Node> RunAfter(engine::Node& parent, float seconds, std::function<void()> callback);
// An effect, at the repeat interval of interface sounds.
void PlayInterfaceSound(const std::string& name);

// ---- Geometry

// On the screen, or about to scroll in from above.
bool IsNodeVisible(const engine::Node* node);
// The world vector from the node's own `point` to its origin, plus `offset`, as a point of its parent's space.
engine::Vec2 GetDestPos(const engine::Node* node, engine::Vec2 point, engine::Vec2 offset);
engine::Rect VQUnionRect(const engine::Rect& a, const engine::Rect& b);

bool IsDeviceLandscape();
// The factor on the duration of every card animation.
float GetCardAnimSpeedRatio();
