/*
 * Turns touches into steps along the row of boards and rotates the dial to match. A touch that
 * ends becomes a number of steps, the base class clamps and saves the new index, and the dial then
 * turns to the angle that cancels the chosen board's own rotation. SelectIndex jumps there at
 * once, while TweenDeltaIndex gets there by animation.
 */
#include "Classes/View/Lobby/VQCCBBetCircle.h"

#include <algorithm>
#include <cmath>

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kTapDistance = 30;
constexpr float kStepsPerSpeed = 0.002f;  // per point a second
constexpr float kShortestSwipe = 0.000001f;
constexpr float kTurnSeconds = 0.4f;
constexpr float kSecondsPerFurtherStep = 0.1f;

float Now() {
    return VQGameRuntime::GetInstance()->GetRunningTime();
}

// At least one, and forward for a swipe to the left.
int StepsOfSwipe(float dx, float seconds) {
    constexpr float kMost = VQCCBBetSelectBase::kBoardCount;
    // A swipe 125 points to the left in 0.1 seconds gives 2.5, cut to 2 steps. A time near zero is
    // not divided by; it counts as 0 and so ends as a single step below.
    const float steps = seconds > kShortestSwipe ? std::clamp(-dx * kStepsPerSpeed / seconds, -kMost, kMost) : 0;
    if (std::abs(steps) >= 1) return static_cast<int>(steps);
    return dx < 0 ? 1 : -1;
}

}  // namespace

void VQCCBBetCircle::Bind(VQBindings& bind) {
    VQCCBBetSelectBase::Bind(bind);
    bind.Optional("m_pLeftParticleLine", m_particles[0]);
    bind.Optional("m_pRightParticleLine", m_particles[1]);
    bind.Optional("m_pMiddleParticle", m_particles[2]);
    bind.Optional("m_pTopParticle", m_particles[3]);
}

void VQCCBBetCircle::OnNodeLoaded() {
    for (const auto& particles : m_particles) {
        if (particles) particles->setFree(false);
    }
}

float VQCCBBetCircle::FrontAngle() const {
    // A board at rotation 51.5 asks for a dial rotation of -51.
    return std::trunc(-m_boards[GetCurrentIndex()]->rotation());
}

void VQCCBBetCircle::SelectIndex(int index, bool initial) {
    VQCCBBetSelectBase::SelectIndex(index, initial);
    // A turn still running would overwrite the rotation set next.
    m_pNodeCircle->stopAllActions();
    m_pNodeCircle->setRotation(FrontAngle());
}

void VQCCBBetCircle::TweenDeltaIndex(int steps) {
    PlayInterfaceSound("20_select_bet");
    const int index = FormateIndex(GetCurrentIndex() + steps);
    // At either end the index is clamped to the present one, so the sound plays but nothing turns
    // or is saved.
    if (index == GetCurrentIndex()) return;

    // The base version is called by name because this class's own would jump the dial to its goal.
    // It must come before FrontAngle, which reads the new index.
    VQCCBBetSelectBase::SelectIndex(index, false);
    // Three steps take 0.4 + 2 * 0.1 = 0.6 seconds, even if clamping shortens the way.
    const float seconds = kTurnSeconds + static_cast<float>(std::abs(steps) - 1) * kSecondsPerFurtherStep;
    m_pNodeCircle->stopAllActions();
    m_pNodeCircle->run(act::eased(act::rotateTo(seconds, FrontAngle()), ease::backOut()));
}

VQCCBBetCircle::Zone VQCCBBetCircle::ZoneAt(Vec2 world) const {
    const Vec2 point = m_pHotPoint->toLocal(world);
    // Only the height limits the zones; Left and Right reach out sideways without end.
    if (point.y < 0 || point.y > m_pHotPoint->size().height) return Zone::Outside;
    if (point.x < 0) return Zone::Left;
    return point.x < m_pHotPoint->size().width ? Zone::Middle : Zone::Right;
}

bool VQCCBBetCircle::onTouchBegan(const Touch& touch) {
    if (!IsCanOperation() || ZoneAt(touch.location) == Zone::Outside) return false;
    m_touchStartTime = Now();
    return true;
}

void VQCCBBetCircle::onTouchEnded(const Touch& touch) {
    // Operation may have been switched off since the touch began.
    if (!IsCanOperation()) return;
    if (distance(touch.start, touch.location) >= kTapDistance) {
        return TweenDeltaIndex(StepsOfSwipe(touch.location.x - touch.start.x, Now() - m_touchStartTime));
    }
    // A tap on the middle zone changes nothing.
    const Zone zone = ZoneAt(touch.location);
    if (zone == Zone::Left) TweenDeltaIndex(-1);
    if (zone == Zone::Right) TweenDeltaIndex(1);
}
