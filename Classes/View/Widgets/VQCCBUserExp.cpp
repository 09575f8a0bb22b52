/*
 * Shows the level and the experience as a growing bar, and opens the level-up dialog for each
 * level the bar passes. InitExp() jumps to the navigator's values, and UpdateExp() grows towards
 * them with an action; both draw through SetValue(). The shown level and fraction record how far
 * the bar has come, so that the next growth, or onExit(), can go on from there.
 */
#include "Classes/View/Widgets/VQCCBUserExp.h"

#include <algorithm>

#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQPlayerLevelLogic.h"
#include "Classes/View/Framework/VQActions.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/VQViewManager.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "libKelSDK/core/KelString.h"

using namespace engine;

namespace {

constexpr const char* kGrow = "Grow";
// Keeps the text at 99.9% at most, as 0.9996 would otherwise read 100.0% before the level is
// reached.
constexpr float kFullestShown = 0.999f;
constexpr float kGrowthDone = 0.99f;

const VQPlayerLevelLogic& Levels() {
    return *VQGameRuntime::GetInstance()->GetPlayerLevelLogic();
}

int ViewLevel() {
    return VQViewManager::GetInstance()->GetViewLevel();
}

// How far the navigator's experience has come towards the next level.
float ViewFraction() {
    const int needed = Levels().GetUpgradeExp(ViewLevel());
    // A level that needs nothing further gives an empty bar instead of a division by zero.
    return needed > 0 ? static_cast<float>(VQViewManager::GetInstance()->GetViewExp()) / static_cast<float>(needed) : 0;
}

}  // namespace

void VQCCBUserExp::Bind(VQBindings& bind) {
    bind.Member("m_pLabelExp", m_pLabelExp);
    bind.Member("m_pLabelLevel", m_pLabelLevel);
    bind.Member("m_pMask", m_pMask);
    bind.Member("m_pExpBar", m_pExpBar);
    bind.Optional("m_pNodeEffectNormal", m_tipEffects[0]);
    bind.Optional("m_pNodeEffectGrow", m_tipEffects[1]);
    bind.Optional("m_partGrowLine", m_particles[0]);
    bind.Optional("m_partGrowEffect", m_particles[1]);
    bind.Optional("m_partNormalLine", m_particles[2]);
    bind.Optional("m_partNormalEffect", m_particles[3]);
}

void VQCCBUserExp::OnNodeLoaded() {
    for (const auto& particles : m_particles) {
        if (particles) particles->setFree(false);
    }
    InitExp();
}

void VQCCBUserExp::onEnter() {
    ListenOnEvent(VQ_GAME_EVENT_VIEW_EXP_LEVEL,
                  [this](const KelEvent& event) { UpdateExp(FlyIconFor(event, "gfx/exp.ccbi")); });
    ListenOnEvent(VQ_GAME_EVENT_VIEW_VALUES_REFRESH, [this](const KelEvent&) { InitExp(); });
}

// Its screen may turn or go while the bar is growing.
void VQCCBUserExp::onExit() {
    ClearEventConnection();
    // Levels the bar has not yet passed are queued: with 4 shown and 6 reached, 5 and 6. The
    // exchange raises the shown level as well, so a later step of the growth finds none left to
    // open.
    VQViewManager::GetInstance()->ShowLevelUpsAbove(std::exchange(m_shownLevel, ViewLevel()));
}

void VQCCBUserExp::InitExp() {
    stopAllActions();
    // The bar may be its own mask, whose scale is then the fraction and no part of the geometry.
    const float barScale = m_pExpBar == m_pMask ? 1 : m_pExpBar->scale().x;
    m_barWidth = static_cast<int>(m_pMask->size().width * barScale);
    m_barStart = static_cast<int>(m_pExpBar->position().x);
    m_shownLevel = ViewLevel();
    m_shownFraction = ViewFraction();
    SetValue(m_shownFraction, m_shownLevel, Levels().GetUpgradeExp(m_shownLevel) <= 0);
}

void VQCCBUserExp::SetValue(float fraction, int level, bool max) {
    fraction = std::clamp(fraction, 0.0f, kFullestShown);
    m_pLabelExp->setText(max ? "MAX" : FormatStr("%.1f%%", fraction * 100));
    m_pLabelLevel->setText(FormatStr("%d", level));
    m_pMask->setScaleX(fraction);
    for (const auto& effect : m_tipEffects) {
        // The effects ride on the bar's tip: a start of 20, a width of 200 and a fraction of 0.5
        // put them at 120.
        if (effect) effect->setX(static_cast<float>(m_barStart) + static_cast<float>(m_barWidth) * fraction);
    }
}

void VQCCBUserExp::UpdateExp(float delay) {
    // The bar's course is counted in turns: each whole one is a level.
    const int firstLevel = m_shownLevel;
    // A level that has dropped counts as no gain.
    const int gained = std::max(ViewLevel() - firstLevel, 0);
    const float start = m_shownFraction;
    // From 0.8 at level 4 to 0.3 at level 6 the course runs from 0.8 to 2.3. At 1.5 one turn is
    // complete, so the bar shows level 5 half full.
    const float end = static_cast<float>(gained) + ViewFraction();
    const auto grow = [this, firstLevel, gained, start, end](float progress) {
        if (progress >= kGrowthDone) {
            // The dialogs must come before InitExp(), which sets the shown level to the
            // navigator's and would leave none to pass. InitExp() also stops this very action, so
            // nothing follows it.
            PassLevelsUpTo(firstLevel + gained);
            return InitExp();
        }
        const float course = lerp(start, end, progress);
        // The cap keeps the course from passing a level that was not gained, should the last
        // fraction reach 1.
        const int turns = std::min(static_cast<int>(course), gained);
        PassLevelsUpTo(firstLevel + turns);
        m_shownFraction = course - static_cast<float>(turns);
        SetValue(m_shownFraction, m_shownLevel, m_shownLevel == Levels().GetMaxLevel());
    };

    PlayInterfaceSound("24_get_exp");
    stopAllActions();
    // The animation starts at once, while the bar waits for the flying icon and then grows for the
    // animation's length.
    PlayCCBAnimation(this, kGrow);
    const auto growth = VQProgressCallback::create(GetCCBAnimationLength(this, kGrow), grow);
    run(act::sequence({act::delay(delay), act::eased(growth, ease::out(2))}));
}

// The level is raised before the dialog opens, so if that leads to onExit(), the same level is not
// queued again.
void VQCCBUserExp::PassLevelsUpTo(int level) {
    while (m_shownLevel < level) VQViewManager::GetInstance()->ShowLevelUp(++m_shownLevel);
}
