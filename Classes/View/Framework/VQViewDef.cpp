/*
 * Free helpers that keep no state of their own and work on the node handed in. Timeline calls go
 * through one checked accessor, and label calls look through a wrapper for the node that holds the
 * text. Others bundle a few engine calls or read a setting.
 */
#include "Classes/View/Framework/VQViewDef.h"

#include <cstdio>

#include "Classes/Audio/VQAudioManager.h"
#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/View/Framework/VQLabel.h"
#include "Classes/View/Widgets/ScrollView.h"
#include "Classes/View/Widgets/VQFixWidthLabel.h"
#include "Classes/View/Widgets/VQStepScrollNode.h"
#include "Classes/View/Widgets/VQTouchActionNode.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

TimelinePlayer& TimelinesOf(const Node* node) {
    // IsCCBNode tests for null first, so a null node is stopped here too and the dereference below
    // is always valid.
    VQ_CHECK(IsCCBNode(node), "Not ccb node!");
    return *node->timelines();
}

template <class... Kinds>
bool IsOneOf(const Node& node) {
    return (dynamic_cast<const Kinds*>(&node) || ...);
}

}  // namespace

bool IsCCBNode(const Node* node) {
    return node && node->timelines();
}

void PlayCCBAnimation(Node* node, const std::string& name, float tween) {
    TimelinesOf(node).play(name, tween);
}

const char* GetRunningCCBAnimation(const Node* node) {
    // Unlike the timeline functions around it, this one accepts null or a node without timelines
    // and answers null.
    return IsCCBNode(node) && node->timelines()->isPlaying() ? node->timelines()->playing().c_str() : nullptr;
}

float GetCCBAnimationLength(const Node* node, const std::string& name) {
    return TimelinesOf(node).length(name);
}

bool HasCCBAnimation(const Node* node, const std::string& name) {
    return TimelinesOf(node).has(name);
}

void SetLabelTxt(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<TextNode*>(UnwrapLabel(node))) label->setText(text);
    // The wrapper is looked for on the node as passed in, not on the unwrapped one.
    if (auto* wrapper = dynamic_cast<VQFixWidthLabel*>(node)) wrapper->setString(text);
}

void SetLabelTxtFixSize(Node* node, const std::string& text, int maxWidth) {
    // From here on the unwrapped label is measured and scaled, not the node passed in. Null and
    // other kinds must leave before size() is read.
    node = UnwrapLabel(node);
    if (!node || !IsOneOf<TextNode, VQFixWidthLabel>(*node)) return;
    SetLabelTxt(node, text);
    const float width = node->size().width;
    // The width is that of the new text before scaling. With maxWidth 100, a text 200 wide at
    // scale 1 gets scale 0.5. The scale only ever goes down: a later text 120 wide covers 60 and
    // stays at 0.5.
    if (width * node->scale().x > static_cast<float>(maxWidth)) node->setScale(static_cast<float>(maxWidth) / width);
}

void SetSpriteTexture(Sprite* sprite, const std::string& image) {
    // A sprite that has been given a size keeps it.
    sprite->setSize(sprite->size());
    sprite->setImage(image);
}

void EnableInput(Node* node, bool enabled) {
    node->forEachDescendant([enabled](Node& below) {
        // Kinds derived from these four match as well; other nodes keep their touch setting.
        if (IsOneOf<Button, ScrollView, VQTouchActionNode, VQStepScrollNode>(below)) below.setTouchEnabled(enabled);
    });
}

Handle<Node> RunAfter(Node& parent, float seconds, std::function<void()> callback) {
    const auto timer = make<Node>();
    parent.addChild(timer);
    // The callback runs first and the timer leaves its parent after it. The returned handle lets a
    // caller stop the wait.
    timer->run(act::sequence({act::after(seconds, std::move(callback)), act::removeSelf()}));
    return timer;
}

void VQPrintFault(const char* name, const std::string& value) {
    std::fprintf(stderr, "Assertion failed: %s:%s\n", name, value.c_str());
}

void PlayInterfaceSound(const std::string& name) {
    VQAudioManager::PlaySoundFile(name, VQAudioManager::kInterfaceInterval);
}

bool IsNodeVisible(const Node* node) {
    constexpr float kMarginAbove = 150;
    const Size screen = Director::instance().visibleSize();
    // Tests position only and asks for no visibility flag here; a node without a parent counts as
    // unseen. On a screen 480 high the area reaches up to 630.
    return node->parent() && node->worldBounds().intersects({{}, {screen.width, screen.height + kMarginAbove}});
}

Vec2 GetDestPos(const Node* node, Vec2 point, Vec2 offset) {
    // With the origin at world (100, 50), the point at (130, 70) and an offset of (10, 0), this
    // gives (-20, -20).
    const Vec2 world = node->toWorld({}) + offset - node->toWorld(point);
    return node->parent() ? node->parent()->toLocal(world) : world;
}

Rect VQUnionRect(const Rect& a, const Rect& b) {
    return a.united(b);
}

bool IsDeviceLandscape() {
    constexpr int kLandscapeReversed = 4;
    const int orientation = VQPlatformUtil::GetDeviceOriention();
    return orientation == VQ_DEVICE_ORIENTATION_LANDSCAPE || orientation == kLandscapeReversed;
}

float GetCardAnimSpeedRatio() {
    constexpr float kFastRatio = 0.6f;
    // It multiplies durations, so a smaller value is faster: 0.5 seconds become 0.3.
    return VQGameRuntime::GetInstance()->GetSetting()->animSpeed == VQSetting::kFastAnimSpeed ? kFastRatio : 1;
}
