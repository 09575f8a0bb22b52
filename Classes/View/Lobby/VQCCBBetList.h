// The grid: the stakes in rows of three in a vertical scroll view, chosen by a tap.
#pragma once

#include "Classes/View/Lobby/VQCCBBetSelect.h"

namespace engine {
class ParticleSystem;
}
class VQScrollVNode;

class VQCCBBetList : public VQCCBBetSelectBase {
public:
    // The scroll view must hear the touches too.
    VQCCBBetList() { setSwallowsTouches(false); }

    void SetMinBet(int minIndex, bool vegas) override;
    void SelectIndex(int index, bool initial) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void Bind(VQBindings& bind) override;
    void OnNodeLoaded() override;

    engine::Handle<VQScrollVNode> m_scrollView;
    engine::Handle<engine::Node> m_pNodeSelect;
    engine::Handle<engine::ParticleSystem> m_pTopParticle;
};
