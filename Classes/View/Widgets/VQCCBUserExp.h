// The player's level and experience bar. It opens the level-up dialog for each level that the growing bar passes.
#pragma once

#include "Classes/View/Framework/VQCCBControl.h"

namespace engine {
class Label;
class ParticleSystem;
}  // namespace engine

class VQCCBUserExp : public VQCCBControl {
public:
    void InitExp();
    void SetValue(float fraction, int level, bool max);
    void UpdateExp(float delay);

protected:
    void Bind(VQBindings& bind) override;
    void OnNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

private:
    void PassLevelsUpTo(int level);

    engine::Handle<engine::Label> m_pLabelExp;
    engine::Handle<engine::Label> m_pLabelLevel;
    engine::Handle<engine::Node> m_pMask;  // its x scale is the fraction shown
    engine::Handle<engine::Node> m_pExpBar;
    std::array<engine::Handle<engine::Node>, 2> m_tipEffects;
    std::array<engine::Handle<engine::ParticleSystem>, 4> m_particles;

    int m_barStart = 0;
    int m_barWidth = 0;
    float m_shownFraction = 0;
    int m_shownLevel = 0;
};
