/*
 * Carries the cards held by a finger and draws a frame around them. StartTouch records each card's
 * offset, UpdateMoving stores the finger's newest point, and both it and UpdateTime move the cards
 * part of the way there. UpdateTime also counts down to the frame, which FollowFinger then keeps
 * around the group. EndTouch lets go of the cards and the frame, and a new touch calls it first.
 */
#include "Classes/View/Table/VQPokerTouching.h"

#include "Classes/View/Framework/VQCCBAnimNode.h"
#include "Classes/View/Framework/VQViewDef.h"

using namespace engine;

namespace {

constexpr float kCloseUp = 15;  // how much nearer each held card moves to the one below
// The share of the remaining way covered per step: a card 100 away is 40 away after one step and
// 16 after two.
constexpr float kFollowShare = 0.6f;
constexpr float kHighlightDelay = 0.1f;
constexpr int kHighlightZ = 999;

}  // namespace

void VQPokerTouching::StartTouch(VQPokerListPosition pile, Vec2 point) {
    EndTouch();
    m_active = true;
    m_pile = pile;
    m_startPoint = point;
}

void VQPokerTouching::StartTouch(const Cards& cards, Vec2 point) {
    // Comes first because it ends the previous touch and so empties m_picked. `cards` must hold at
    // least one card, as front() is read.
    StartTouch(cards.front()->GetPlace().pile, point);
    m_highlightTimer = kHighlightDelay;
    Vec2 closeUp;
    for (const auto& view : cards) {
        // Cards at y 100, 60 and 20 get targets 25 apart instead of 40, since the second is raised
        // by 15 and the third by 30.
        m_picked.push_back({view, view->GetPosition() - point + closeUp});
        view->ZOrderPickUp();
        closeUp.y += kCloseUp;
    }
}

void VQPokerTouching::EndTouch() {
    m_active = false;
    m_finger.reset();
    m_picked.clear();
    ClearHighLight();
}

void VQPokerTouching::UpdateMoving(Vec2 point) {
    m_finger = point;
    FollowFinger();
}

void VQPokerTouching::UpdateTime(float dt) {
    if (m_picked.empty()) return;
    m_highlightTimer -= dt;
    if (m_highlightTimer < 0 && !m_highlight) ShowHighLight();
    // A finger that has stopped sends no more moves, and the cards are still on their way to it.
    FollowFinger();
}

void VQPokerTouching::ShakeCards() const {
    for (const Picked& picked : m_picked) picked.view->Shake();
}

void VQPokerTouching::FollowFinger() {
    if (m_picked.empty()) return;
    if (m_finger) {
        for (const auto& [view, offset] : m_picked) {
            view->GetNode().setPosition(lerp(view->GetPosition(), *m_finger + offset, kFollowShare));
        }
    }
    UpdateCardsInfo();
    if (!m_highlight) return;
    m_highlight->setPosition(m_group.center());
    VQPokerCardView::UpdateHightLightWithSize(*m_highlight, m_group.size);
}

void VQPokerTouching::UpdateCardsInfo() {
    const auto boundsOf = [](const Picked& card) {
        return Rect::around(card.view->GetPosition(), card.view->GetSize());
    };
    // Starting from a card and not from an empty rectangle keeps the origin out of the union. It
    // needs a held card, which the callers have checked.
    m_group = boundsOf(m_picked.front());
    for (const Picked& picked : m_picked) m_group = m_group.united(boundsOf(picked));
}

void VQPokerTouching::ShowHighLight() {
    UpdateCardsInfo();
    m_highlight = VQPokerCardView::CreateHightLightWithSize(m_group.size);
    GetCard()->GetNode().parent()->addChildAt(m_highlight, kHighlightZ);
    PlayCCBAnimation(m_highlight.get(), "appear");
}

void VQPokerTouching::ClearHighLight() {
    if (const Handle<Node> highlight = std::exchange(m_highlight, nullptr)) highlight->removeFromParent();
}
