// Turns taps and drags into steps of the round.

#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/View/Table/VQGameLayerBase.h"
#include "Classes/View/Table/VQGameLayerLogic.h"
#include "Classes/View/Table/VQTableSupport.h"

using namespace engine;

namespace {

constexpr float kDragDistance = 30;

}  // namespace

bool VQGameLayerBase::onTouchBegan(const Touch& touch) {
    if (!IsLaidOut() || !IsCanOperate() || !m_logic->CanOperation()) return false;
    // A second finger is accepted but changes nothing, since m_touchId still names the first.
    if (m_touching.IsActive()) return true;
    m_touchId = touch.id;
    const Vec2 point = m_pDeskNode->toLocal(touch.location);
    // If the point lies in no region, the finger is followed with no active touch, and its end
    // goes to TouchDesk.
    for (const auto pile : kAllPiles) {
        if (!m_regions[pile].contains(point)) continue;
        TouchPile(pile, point);
        break;
    }
    return true;
}

void VQGameLayerBase::TouchPile(VQPokerListPosition pile, Vec2 point) {
    // The waste stays open, so that a card can be taken while it is still being drawn.
    const bool locked = m_logic->IsPositionLocked(pile, 0) && pile != VQ_POKER_LIST_OPEN;
    // Searched from the top down, so that where cards overlap the upper one is taken. In a locked
    // pile no card is looked for, and the touch is on the pile alone.
    for (int index = CountOf(pile) - 1; index >= 0 && !locked; --index) {
        if (!m_pLevel->CanBeTouch(pile, index) || !ViewAt(pile, index).TouchInside(point)) continue;
        VQPokerTouching::Cards group;
        // The touched card takes along all that lie on it.
        for (const VQPokerCard* card : m_pLevel->GetPokerListToTop(pile, index)) group.push_back(GetCardView(card));
        ClearHint();
        return m_touching.StartTouch(group, point);
    }
    m_touching.StartTouch(pile, point);
}

void VQGameLayerBase::onTouchMoved(const Touch& touch) {
    if (m_touching.IsActive() && touch.id == m_touchId) m_touching.UpdateMoving(m_pDeskNode->toLocal(touch.location));
}

void VQGameLayerBase::onTouchEnded(const Touch& touch) {
    if (touch.id != m_touchId) return;
    if (!m_touching.IsActive()) return TouchDesk(touch);
    // The table may have been locked or covered since the touch began, so the cards go back
    // instead of making a step.
    if (!IsCanOperate() || !m_logic->CanOperation()) return CancelTouch();

    // Measured from start to end: a finger that wanders off and returns to within 30 units still
    // taps. The stock takes a drag for a tap too, and a drag that holds no card does nothing.
    const bool moved = distance(m_pDeskNode->toLocal(touch.location), m_touching.GetStartPoint()) >= kDragDistance;
    if (!moved || m_touching.GetPile() == VQ_POKER_LIST_CLOSE) {
        Tap();
    } else if (m_touching.GetCard()) {
        Drop();
    }
    // Ended last, because Tap and Drop still read the pile and the cards from it.
    m_touching.EndTouch();
}

void VQGameLayerBase::onTouchCancelled(const Touch& touch) {
    if (touch.id == m_touchId) CancelTouch();
}

void VQGameLayerBase::CancelTouch() {
    if (m_touching.GetCard()) PutCardsBack(m_touching.GetPile(), 0, false);
    m_touching.EndTouch();
    // Without an id the finger's later events match nothing and are ignored.
    m_touchId.reset();
}

void VQGameLayerBase::Tap() {
    const VQPokerListPosition pile = m_touching.GetPile();
    // The stock gives as many cards as the draw setting says; other piles offer the cards held.
    const int count = pile == VQ_POKER_LIST_CLOSE ? m_pLevel->GetDrawCount() : m_touching.GetCardCount();
    const VQPokerStep step = m_pLevel->GenTouchStep(pile, count);
    if (step.IsValid()) {
        const bool startLocked = m_logic->IsPositionLocked(step.start, 0) && step.start != VQ_POKER_LIST_OPEN;
        if (startLocked || IsTargetLocked(step)) return CancelTouch();
        // A refused flip ends the tap without shaking. A step that the round turns down falls
        // through to the shake.
        if ((step.IsRecycle() && !TryFlip()) || PlayStep(step)) return;
    }
    if (!m_touching.GetCard()) return;
    m_touching.ShakeCards();
    // The way back is delayed until the shake is over.
    PutCardsBack(pile, VQPokerCardView::ShakeTime(), false);
}

void VQGameLayerBase::Drop() {
    // If no pile is covered more than the card's own, the step starts and ends on the same pile.
    const VQPokerStep step(m_touching.GetPile(), FindDropTarget(*m_touching.GetCard()), m_touching.GetCardCount());
    if (IsTargetLocked(step)) return CancelTouch();
    // The rules would take the waste's only card, dropped on the stock, for a recycle, and charge for it.
    const bool ontoStock = step.end == VQ_POKER_LIST_CLOSE && CountOf(step.end) > 0;
    if (ontoStock || !PlayStep(step)) PutCardsBack(step.start, 0, true);
}

VQPokerListPosition VQGameLayerBase::FindDropTarget(const VQPokerCardView& held) const {
    VQPokerListPosition best = held.GetPlace().pile;
    for (const auto pile : kAllPiles) {
        // A pile must be covered strictly more to win. A tie stays with the card's own pile, or
        // with the earlier one in kAllPiles, and a card held over no pile belongs to its own.
        if (held.CoverSize(m_regions[pile]) > held.CoverSize(m_regions[best])) best = pile;
    }
    return best;
}

// Its cards would still be flying when this step's arrive.
bool VQGameLayerBase::IsTargetLocked(const VQPokerStep& step) const {
    return m_logic->IsPositionLocked(step.end, ReckonStepTargetTime(step));
}

bool VQGameLayerBase::PlayStep(VQPokerStep step) {
    // The round decides first. MoveStep counts cards in the changed piles, so it may follow a
    // successful MoveTo but not precede it.
    if (!m_pLevel->MoveTo(step)) return false;
    MoveStep(step, false, false);
    return true;
}
