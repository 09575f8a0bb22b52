/*
 * Holds a card's state and turns the card over in simulated depth. Three nodes share the work: the
 * container carries position, scale and z order, the card node inside it shakes, and the
 * projection turns, so a flight, a shake and a turn can run together without stopping one another.
 * m_place and m_faceUp hold the goal and change when an operation starts, while the nodes catch up
 * as their actions run.
 */
#include "Classes/View/Table/VQPokerCardView.h"

#include <algorithm>
#include <cmath>

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/View/Framework/VQActions.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Table/VQTableSupport.h"
#include "Classes/View/Widgets/VQProjectNode.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr Vec2 kTurnPivot{0, 20};
constexpr float kTurnDepth = 500;

void ShowFace(Node& front, Node& back, bool faceUp) {
    front.setVisible(faceUp);
    back.setVisible(!faceUp);
}

void Mirror(Node& face, bool mirrored) {
    // Takes the size of the scale and sets the sign afresh, so a repeated call changes nothing;
    // multiplying by -1 would undo the mirroring every second time.
    face.setScaleX(std::copysign(face.scale().x, mirrored ? -1.0f : 1.0f));
}

}  // namespace

float VQPokerCardView::MoveingTime(Vec2 from, Vec2 to) {
    constexpr float kNear = 10, kFar = 800;
    constexpr float kNearSeconds = 0.1f, kFarSeconds = 0.4f;
    // A distance of 405 gives 395 / 790 = 0.5 and so 0.25 s before the speed ratio. Anything up to
    // 10 takes 0.1 s, anything from 800 on 0.4 s.
    const float share = (std::clamp(distance(from, to), kNear, kFar) - kNear) / (kFar - kNear);
    return lerp(kNearSeconds, kFarSeconds, share) * GetCardAnimSpeedRatio();
}

// Keeps a reference to `parent`, which must therefore outlive the view. The faces are looked up in
// m_cardNode, so that field must stay declared before them.
VQPokerCardView::VQPokerCardView(Node& parent, const VQPokerCard& card, VQPokerListPosition pile, int index,
                                 VQDeskSchemeType scheme)
    : m_container(make<Node>()),
      m_cardNode(CreateShadowNode(card, scheme)),
      m_front(m_cardNode->GetNodeHelper().GetVar("Front")),
      m_back(m_cardNode->GetNodeHelper().GetVar("Back")),
      m_projection(m_cardNode->GetNodeHelper().GetVarAs<VQProjectNode>("Proj")),
      m_parent(parent),
      m_place{{}, pile, index},
      m_faceUp(card.visible) {
    VQ_CHECK(m_projection, "ccb load error");
    VQProjectorComp& projector = m_projection->GetProjector();
    projector.SetVerticalAxis(false);
    projector.SetPivot(kTurnPivot);
    projector.SetDepth(kTurnDepth);

    const auto size = GetThemeRow(scheme)->sizeCard;
    m_size = {size.width, size.height};
    m_container->addChild(m_cardNode);
    parent.addChild(m_container);
    ShowFace(*m_front, *m_back, m_faceUp);
}

bool VQPokerCardView::IsAtRest() const {
    return !m_container->hasActions() && !m_cardNode->hasActions() && !m_projection->hasActions();
}

bool VQPokerCardView::TouchInside(Vec2 point) const {
    // Tests the home and not the present position, so a card in flight is already touchable where
    // it will land. CoverSize does the opposite.
    return Rect::around(m_place.point, m_size).contains(point);
}

float VQPokerCardView::CoverSize(const Rect& region) const {
    return Rect::around(GetPosition(), m_size).intersection(region).area();
}

void VQPokerCardView::SetHomePosition(Vec2 point) {
    m_place.point = point;
    m_container->setPosition(point);
}

void VQPokerCardView::Stop(bool faceUp) {
    StopMoving();
    m_container->setRotation(0);
    m_faceUp = faceUp;
    // Calls Flip and not FlipFace, which would do nothing here because m_faceUp is already set. A
    // card caught in mid-turn still has to be snapped to angle 0.
    Flip(faceUp, 0, 0);
}

// Also undoes what a flight that is cut short would leave behind.
void VQPokerCardView::StopMoving() {
    m_container->stopAllActions();
    m_container->setScale(1);
    // FreeCardMove hangs the container under another layer while it flies; cut short, it would
    // stay there.
    if (m_container->parent() != &m_parent) m_parent.addChild(m_container);
}

void VQPokerCardView::ZOrderPickUp() {
    StopMoving();
    // The index keeps cards that are lifted together in order: 3 and 4 become 1003 and 1004.
    m_container->setZOrder(kRaisedZ + m_place.index);
}

void VQPokerCardView::SetBuried(bool buried) {
    m_container->setVisible(!buried);
}

// ---- Turning

// The other face is only ever seen from behind, so it is mirrored to read the right way.
void VQPokerCardView::PrepareTurn(bool faceUp) {
    // An older turn must end first, or its delayed change of faces would still come and show the
    // wrong side.
    m_projection->stopAllActions();
    Mirror(*m_front, !faceUp);
    Mirror(*m_back, faceUp);
}

void VQPokerCardView::Flip(bool faceUp, float delay, float duration) {
    PrepareTurn(faceUp);
    VQProjectorComp& projector = m_projection->GetProjector();
    const auto showNewFace = [front = m_front.get(), back = m_back.get(), faceUp] { ShowFace(*front, *back, faceUp); };
    if (delay + duration <= 0) {
        projector.SetAngle(0);
        return showNewFace();
    }
    ShowFace(*m_front, *m_back, !faceUp);
    // Every turn runs from half a turn away down to 0. Face up starts at +pi and face down at -pi;
    // for left-handed play the two are swapped.
    projector.SetAngle(faceUp != IsLeftHanded() ? kPi : -kPi);
    m_projection->run(act::sequence(
        {act::delay(delay),
         act::together({VQProjectRotate::create(duration, projector, 0.0f), act::after(duration / 2, showNewFace)})}));
}

void VQPokerCardView::FlipFace(bool faceUp, float delay, float duration) {
    // The new face is on record even while `delay` runs, so asking again for the same face does
    // not restart the turn.
    if (std::exchange(m_faceUp, faceUp) != faceUp) Flip(faceUp, delay, duration);
}

float VQPokerCardView::FlipByDeskCardMove(bool faceUp, float delay) {
    if (m_faceUp == faceUp) return 0;
    const float duration = kTurnSeconds * GetCardAnimSpeedRatio();
    FlipFace(faceUp, delay, duration);
    return delay + duration;
}

float VQPokerCardView::FlipRound(int halfTurns, float delay, float duration) {
    // Start and span must add up to full turns: 6 half turns from face up end at 6 pi, and so do 5
    // from face down, which starts at pi.
    const float start = std::exchange(m_faceUp, true) ? 0 : kPi;
    const float span = static_cast<float>(halfTurns) * kPi;
    PrepareTurn(true);
    const auto turn = [projection = m_projection.get(), front = m_front.get(), back = m_back.get(), start,
                       span](float progress) {
        // Ends on exactly 0 instead of a multiple of pi, so no rounding error leaves the card
        // tilted.
        const float angle = progress < 1 ? start + span * progress : 0;
        projection->GetProjector().SetAngle(angle);
        ShowFace(*front, *back, std::cos(angle) > 0);
    };
    // Sets the starting angle and face now, since the action does not touch them until `delay` is
    // over.
    turn(0);
    m_projection->run(
        act::sequence({act::delay(delay), act::eased(VQProgressCallback::create(duration, turn), ease::out(2))}));
    return delay + duration;
}
