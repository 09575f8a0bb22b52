// The flights of a card.

#include <algorithm>

#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/Framework/VQActions.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Table/VQGameLayerLogic.h"
#include "Classes/View/Table/VQPokerCardView.h"
#include "Classes/View/Table/VQTableSupport.h"
#include "engine/actions/Actions.h"
#include "libKelSDK/core/KelString.h"

using namespace engine;

namespace {

constexpr const char* kLandingEffect = "gfx/to_final.ccbi";

bool IsSamePoint(Vec2 a, Vec2 b) {
    // Positions are float results, so an exact comparison could start a flight that goes nowhere.
    constexpr float kTolerance = 0.001f;
    return distance(a, b) < kTolerance;
}

Handle<Action> EasedOutIf(bool eased, Handle<Action> action, float rate) {
    return eased ? act::eased(std::move(action), ease::out(rate)) : action;
}

// The basic flavours climb a scale, and end on a run of notes that covers the rest of a collect-all.
Handle<Action> CollectSound(int level) {
    constexpr int kHighestNote = 10;
    constexpr float kRunSeconds = 3;
    // Callers put the null straight into their sequence, as MoveHomeAction does with the steps
    // that it leaves out.
    if (level == VQGameLayerLogic::kSilentLevel) return nullptr;
    // Must come before the clamp, which would turn level 100 into an ordinary tenth note.
    if (level == VQGameLayerLogic::kLoopSoundLevel) {
        return VQPlaySound::create(isBasic() ? "30_collect_score11" : VQTableSound::kColumn, kRunSeconds);
    }
    if (!isBasic()) return VQPlaySound::create(VQTableSound::kColumn);
    // Level 0 plays note 1, level 9 note 10, and every higher one stays at 10.
    return VQPlaySound::create(FormatStr("30_collect_score%d", std::clamp(level + 1, 1, kHighestNote)));
}

// A sparkle, and the card gives a little.
Handle<Action> Landing(Node& cardLayer, Vec2 point, float effectScale, float speedRatio) {
    constexpr float kDip = 0.95f;
    constexpr float kDipSeconds = 0.1f;
    constexpr float kRiseSeconds = 0.08f;
    constexpr float kRate = 1.5f;
    const auto sparkle = [&cardLayer, point, effectScale] {
        PlayEffect(cardLayer, kLandingEffect, point, effectScale);
    };
    return act::sequence({act::call(whileAlive(&cardLayer, sparkle)),
                          act::eased(act::scaleTo(kDipSeconds * speedRatio, kDip), ease::out(kRate)),
                          act::eased(act::scaleTo(kRiseSeconds * speedRatio, 1), ease::in(kRate))});
}

Handle<Action> MoveUnder(Node& parent, int zOrder) {
    return VQCallFuncAction::create(
        whileAlive(&parent, [&parent, zOrder](VQCallFuncAction& self) { parent.addChildAt(&self.target(), zOrder); }));
}

}  // namespace

// Must run before MoveHomeAction, which reads its target from m_place. What comes back is the
// former home, not the point where the card is now.
Vec2 VQPokerCardView::Rehome(const Place& place) {
    StopMoving();
    return std::exchange(m_place, place).point;
}

void VQPokerCardView::PlaceAtHome() {
    m_container->setPosition(m_place.point);
    m_container->setZOrder(m_place.index);
}

Handle<Action> VQPokerCardView::MoveHomeAction(float delay, float seconds, bool raised) const {
    constexpr float kShortestEasedSquared = 50;
    // Compares squares to save the root, so the limit is about 7 units: an offset of (5, 5) gives
    // 50 and moves evenly, (6, 6) gives 72 and is eased.
    const bool far = (m_place.point - GetPosition()).lengthSquared() > kShortestEasedSquared;
    return act::sequence({delay > 0 ? act::delay(delay) : nullptr,
                          raised ? VQSetZOrder::create(kRaisedZ + m_place.index) : nullptr,
                          EasedOutIf(far, act::moveTo(seconds, m_place.point), 2), VQSetZOrder::create(m_place.index)});
}

float VQPokerCardView::MoveCard(const Place& place, float delay, bool animate) {
    Rehome(place);
    if (!animate || IsSamePoint(GetPosition(), place.point)) {
        PlaceAtHome();
        return delay;
    }
    // Timed from where the card is now, which after a drag is not its old home.
    const float seconds = MoveingTime(GetPosition(), place.point);
    m_container->run(MoveHomeAction(delay, seconds, true));
    return delay + seconds;
}

float VQPokerCardView::ResetCard(const Place& place, bool animate) {
    const Vec2 oldHome = Rehome(place);
    // Both this test and the time below go by the old home. If the home has not changed, the card
    // is put there at once, wherever it was.
    if (!animate || IsSamePoint(oldHome, place.point)) {
        PlaceAtHome();
        return 0;
    }
    const float seconds = MoveingTime(oldHome, place.point);
    // Nothing is raised here: the card takes its final level before it slides, so the pile stays
    // in order throughout.
    m_container->setZOrder(place.index);
    m_container->run(MoveHomeAction(0, seconds, false));
    return seconds;
}

float VQPokerCardView::OpenOrCloseCard(const Place& place, bool open, float delay) {
    // The face decides: a card that already shows it is not moved, and `place` is not taken over.
    if (m_faceUp == open) return 0;
    Rehome(place);
    const float seconds = kTurnSeconds * GetCardAnimSpeedRatio();
    if (IsSamePoint(GetPosition(), place.point)) {
        PlaceAtHome();
    } else {
        // The z order changes halfway through the flight, while the card is turning, and not only
        // at the end as in MoveHomeAction alone. The sound waits for the delay too.
        const auto changePile = act::sequence({act::delay(delay), VQPlaySound::create(VQTableSound::kWaste),
                                               act::delay(seconds / 2), VQSetZOrder::create(place.index)});
        m_container->run(act::together({MoveHomeAction(delay, seconds, false), changePile}));
    }
    // Shares delay and length with the flight, so the turn ends as the card arrives.
    FlipFace(open, delay, seconds);
    return delay + seconds;
}

float VQPokerCardView::CollectCardMove(Node& cardLayer, const Place& place, int soundLevel) {
    constexpr float kBasicEffectScale = 1.2f;
    const float seconds = MoveingTime(Rehome(place), place.point);
    m_container->run(act::sequence({MoveHomeAction(0, seconds, true), CollectSound(soundLevel),
                                    Landing(cardLayer, place.point, isBasic() ? kBasicEffectScale : kEffectScale, 1)}));
    // Covers the flight only. The landing goes on for another 0.18 s, during which IsAtRest is
    // still false.
    return seconds;
}

float VQPokerCardView::FreeCardMove(Node& cardLayer, bool sideways, bool reversed, Vec2 mid, const Place& place,
                                    float delay, float duration) {
    constexpr int kAboveEffectsZ = 100000;
    constexpr float kLeadSeconds = 0.1f;  // the light comes before the card
    // With no delay and a duration of 2 s, the light comes at 0, the card leaves at 0.1, reaches
    // `mid` at 0.5, spins until 1.4, starts home at 1.5 and lands at 2. The duration must be above
    // 0.4 s, or the first leg would have no time left.
    const float quarter = duration / 4;
    const float half = duration / 2;
    const Vec2 oldHome = Rehome(place);
    // An even number for a card that is face up and an odd one for a card that is face down, so
    // that both end face up.
    FlipRound(m_faceUp ? 6 : 5, delay + quarter, half - kLeadSeconds);

    // The old home is copied, because m_place already holds the new one when the light appears.
    const auto light = [&cardLayer, oldHome, sideways, reversed] {
        PlayEffect(cardLayer, "gfx/choupai.ccbi", oldHome, kEffectScale, sideways ? "2" : "1")
            ->setRotation(sideways && reversed ? 180 : 0);
    };
    // The flight crosses two parents, and its points are not converted here, so `cardLayer` and
    // m_parent must share one coordinate space. The second MoveUnder brings the card back before
    // it lands; StopMoving does so if the flight is cut short.
    m_container->run(
        act::sequence({act::after(delay, whileAlive(&cardLayer, light)), act::delay(kLeadSeconds),
                       MoveUnder(cardLayer, kAboveEffectsZ), act::moveTo(quarter - kLeadSeconds, mid), act::delay(half),
                       act::eased(act::moveTo(quarter, place.point), ease::in(1.5f)), MoveUnder(m_parent, place.index),
                       Landing(cardLayer, place.point, kEffectScale, GetCardAnimSpeedRatio())}));
    return delay + duration;
}

float VQPokerCardView::ShuffleMove(Vec2 mid, const Place& place, const ShuffleTimes& times, bool faceUp) {
    constexpr float kRate = 1.3f;
    constexpr float kFarToGather = 100;
    constexpr float kFarToSpread = 10;
    constexpr float kTurnUpSeconds = 0.16f;
    const Vec2 oldHome = Rehome(place);
    // The new z order is set between the two legs, so cards gather in their old order and leave
    // the middle in the new one.
    m_container->run(
        act::sequence({act::delay(times.delay),
                       EasedOutIf(distance(oldHome, mid) > kFarToGather, act::moveTo(times.gather, mid), kRate),
                       VQPlaySound::create("7_success"), act::delay(times.pause), VQSetZOrder::create(place.index),
                       EasedOutIf(distance(GetPosition(), place.point) > kFarToSpread,
                                  act::moveTo(times.spread, place.point), kRate)}));
    const float seconds = times.delay + times.gather + times.pause + times.spread;
    // Begins on arrival and is not part of the result: times of 0.1, 0.3, 0.2 and 0.4 return 1 s,
    // while the turn lasts until 1.16 s.
    FlipFace(faceUp, seconds, kTurnUpSeconds);
    return seconds;
}

void VQPokerCardView::Shake() {
    constexpr float kSwings[] = {-40, 30, -25, 20, -15, 0};
    constexpr float kUnitOfWidth = 0.0015f;
    constexpr float kSwingSeconds = 0.05f;
    std::vector<Handle<Action>> swings;
    for (const float swing : kSwings) {
        // For a card 100 wide the stops are -6, 4.5, -3.75, 3, -2.25 and 0. They are absolute, so
        // a shake that interrupts another does not drift, and the final 0 centres the card again.
        swings.push_back(
            act::moveTo(kSwingSeconds * GetCardAnimSpeedRatio(), {swing * m_size.width * kUnitOfWidth, 0}));
    }
    m_cardNode->stopAllActions();
    // Runs on the inner node, so a flight of the container goes on undisturbed.
    m_cardNode->run(act::sequence(std::move(swings)));
    PlayInterfaceSound(VQTableSound::kRefused);
}
