// The dial: a swipe, or a tap beside the front board, turns another stake to the front.
#pragma once

#include "Classes/View/Lobby/VQCCBBetSelect.h"

namespace engine {
class ParticleSystem;
}

// The hot point covers the front board. The dial takes every touch that begins at its height.
class VQCCBBetCircle : public VQCCBBetSelectBase {
public:
    void SelectIndex(int index, bool initial) override;
    void TweenDeltaIndex(int steps);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    enum class Zone { Outside, Left, Middle, Right };

    void Bind(VQBindings& bind) override;
    void OnNodeLoaded() override;
    Zone ZoneAt(engine::Vec2 world) const;
    float FrontAngle() const;

    std::array<engine::Handle<engine::ParticleSystem>, 4> m_particles;
    float m_touchStartTime = 0;
};
