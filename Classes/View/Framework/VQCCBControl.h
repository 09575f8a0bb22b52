// A widget that listens to game events and lets reward icons fly to it.
#pragma once

#include "Classes/View/Framework/VQCCBAnimNode.h"
#include "libKelSDK/core/KelEventListener.h"

class VQCCBControl : public VQCCBAnimNode, public KelEventListener {
public:
    static constexpr float kIconScale = 0.4f;

    // A layer above the dialogs, for one screen's counters to share. It is in the scene only while something flies.
    static engine::Handle<engine::Node> CreateFlyLayer();
    void SetFlyLayer(engine::Handle<engine::Node> layer) { m_flyLayer = std::move(layer); }

    // Flies `icon` here from a world point, and returns the seconds until it arrives.
    float PlayFlyAnimationFromPoint(const engine::Handle<engine::Node>& icon, float delay, float x, float y);
    // The flight itself, between two points of `layer`. It ends with a chime and a sparkle.
    static float FlyIcon(const engine::Handle<engine::Node>& icon, engine::Node& layer, engine::Vec2 start,
                         engine::Vec2 end, float delay, std::function<void()> arrived = {});
    virtual void OnButtonClick(engine::Node* sender);

protected:
    // Flies the icon of that layout here when the event has a point, and returns the seconds until it arrives.
    float FlyIconFor(const KelEvent& event, const std::string& iconPath);

private:
    engine::Handle<engine::Node> m_flyLayer;
};
