// The hint: copies of the cards, in a glowing frame, make the move and fade.

#include <cmath>

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/View/Framework/VQActions.h"
#include "Classes/View/Framework/VQCCBAnimNode.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Table/VQGameLayerBase.h"
#include "Classes/View/Table/VQGameLayerLogic.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kHintZ = 1000;
constexpr int kMostRecycledShadows = 3;
// The hint's flight takes 1.3 times as long as MoveingTime gives for the same distance.
constexpr float kSlowness = 1.3f;
constexpr float kHoldSeconds = 0.2f;
constexpr float kLingerSeconds = 0.5f;

// A layout with one "FadeOut" serves both faces; without it the layout must bring both the front
// and the back variant, whichever face is shown.
std::string FadeOf(const Node* shadow, bool faceUp) {
    if (HasCCBAnimation(shadow, "FadeOut")) return "FadeOut";
    VQ_CHECK(HasCCBAnimation(shadow, "FadeOutFront") && HasCCBAnimation(shadow, "FadeOutBack"), "Card animation lost");
    return faceUp ? "FadeOutFront" : "FadeOutBack";
}

}  // namespace

bool VQGameLayerBase::DoHint() {
    if (!m_logic->CanOperation()) return false;
    ClearHint();
    m_pHintNode->setZOrder(kHintZ);
    const VQPokerStep step = m_pLevel->GenHintStep();
    // The old hint is already gone here, so a false return leaves none on the desk.
    if (!step.IsValid() || (step.IsRecycle() && !m_pLevel->CanFlipCard())) return false;
    ShowHint(step);
    return true;
}

void VQGameLayerBase::ClearHint() {
    // The last action of a running hint removes all children, so left alive it would wipe the next
    // hint too early. The position goes back to zero because the flight moved the node itself.
    m_pHintNode->stopAllActions();
    m_pHintNode->setPosition({});
    m_pHintNode->removeAllChildren();
}

void VQGameLayerBase::ShowHint(const VQPokerStep& step) {
    const int count = CountOf(step.start);
    // The lowest card that moves: with 7 cards in the pile and 3 to move, index 4.
    const Vec2 from = GetCardPosition(step.start, count - step.num);
    const VQPokerCard* target = m_pLevel->GetTopCard(step.end);
    const Vec2 to = target ? GetHintCardPostion(target, step.end) : GetBasePostion(step.end);

    // The frame reaches from the lowest moving card to the pile's top card.
    const Rect group =
        Rect::around(from, GetCardSize()).united(Rect::around(GetTopPosition(step.start), GetCardSize()));
    const auto highlight = VQPokerCardView::CreateHightLightWithSize(group.size);
    highlight->setPosition(group.center());
    m_pHintNode->addChildAt(highlight, -1);
    PlayCCBAnimation(highlight.get(), "appear");

    const float appearing = GetCCBAnimationLength(highlight.get(), "appear");
    const float moving = VQPokerCardView::MoveingTime(from, to) * kSlowness;
    // A recycle of 24 cards copies just the top 3.
    const int shown = step.IsRecycle() ? std::min(step.num, kMostRecycledShadows) : step.num;
    for (const VQPokerCard* card : m_pLevel->GetPokerListToTop(step.start, count - shown)) {
        // The shadows start to fade at the moment the frame gets its "disappear", after the same
        // three waits.
        AddHintShadow(*card, appearing + moving + kHoldSeconds);
    }
    // The node moves as a whole, so the frame and the shadows keep together. Removal waits for the
    // frame's animation and half a second more, which the fading shadows can use.
    m_pHintNode->run(act::sequence({act::delay(appearing), act::moveBy(moving, to - from), act::delay(kHoldSeconds),
                                    VQPlayCCBAnimation::create(highlight.get(), "disappear"),
                                    act::after(GetCCBAnimationLength(highlight.get(), "disappear") + kLingerSeconds,
                                               [this] { m_pHintNode->removeAllChildren(); })}));
}

void VQGameLayerBase::AddHintShadow(const VQPokerCard& card, float fadeDelay) {
    const auto shadow = VQPokerCardView::CreateShadowNode(card, m_scheme);
    shadow->setPosition(GetCardView(&card)->GetPlace().point);
    m_pHintNode->addChild(shadow);
    PlayCCBAnimation(shadow.get(), card.visible ? "Front" : "Back");
    RunAfter(*m_pHintNode, fadeDelay,
             [shadow, fade = FadeOf(shadow.get(), card.visible)] { PlayCCBAnimation(shadow.get(), fade); });
}
