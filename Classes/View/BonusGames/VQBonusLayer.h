// The daily-bonus button of the start screens: ready, counting down, or offline.
#pragma once

#include "Classes/View/Framework/VQCCBControl.h"
#include "Classes/View/Framework/VQLabel.h"

enum class BonusLayerState { None, Offline, Count, Claim };

class VQBonusLayer : public VQCCBControl {
public:
    // Both also run every frame.
    void UpdateLayerState();
    void UpdateBounsValue();

    BonusLayerState GetState() const { return m_state; }

private:
    void Bind(VQBindings& bind) override;
    void OnNodeLoaded() override;
    void update(float dt) override { Update(dt); }

    void Update(float dt);
    void TweenToState(BonusLayerState state);
    void OnShowBonus();

    engine::Handle<VQLabel> m_pLableNextCoolDown;
    engine::Handle<VQLabel> m_pLeftDay;
    engine::Handle<engine::Node> m_pNodeUpgrademark;
    BonusLayerState m_state = BonusLayerState::None;
};
