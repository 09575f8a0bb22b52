// Where piles and cards lie on the desk.

#include <algorithm>

#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/View/Table/VQGameLayerBase.h"
#include "Classes/View/Table/VQTableSupport.h"

using namespace engine;

namespace {

constexpr int kFanSteps = 2;  // the waste shows three cards

// The step depends on the face of the card being covered, not on the one laid over it.
float StepBelow(const VQPokerCard& card, const THEME_CONFIG_TABLE_ENTRY& theme) {
    return card.visible ? theme.fCardBigPandding : theme.fCardSmallPandding;
}

}  // namespace

int VQGameLayerBase::CountOf(VQPokerListPosition pile) const {
    return m_pLevel->GetTopCardIndex(pile) + 1;
}

VQPokerCardView& VQGameLayerBase::ViewAt(VQPokerListPosition pile, int index) const {
    return *GetCardView(&m_pLevel->GetPokerList(pile)[index]);
}

VQPokerCardView::Place VQGameLayerBase::PlaceAt(VQPokerListPosition pile, int index) const {
    return {GetCardPosition(pile, index), pile, index};
}

Size VQGameLayerBase::GetCardSize() const {
    return {m_theme->sizeCard.width, m_theme->sizeCard.height};
}

Vec2 VQGameLayerBase::GetBasePostion(VQPokerListPosition pile) const {
    const Vec2 base = m_basePositions[pile].in(m_pDeskNode->size());
    if (!IsLeftHanded()) return base;
    // The waste fans to the right for either hand.
    const float fan = pile == VQ_POKER_LIST_OPEN ? kFanSteps * m_theme->fOpenCardPandding : 0;
    // Mirrored about the desk node's origin. With a base at 100 and steps of 20 the waste fans
    // over 100 to 140; its mirrored base is -140, so that it covers -140 to -100.
    return {-base.x - fan, base.y};
}

// The steps below the cards under this one, unsqueezed.
float VQGameLayerBase::DropInColumn(VQPokerListPosition pile, int index) const {
    // The top card's own step never counts, as nothing lies on it. An index at or past the count
    // therefore gives the drop of the top card, and an empty column gives 0.
    const VQPokerList& cards = m_pLevel->GetPokerList(pile);
    float drop = 0;
    for (int below = 0; below < std::min(index, CountOf(pile) - 1); ++below) drop += StepBelow(cards[below], *m_theme);
    return drop;
}

Vec2 VQGameLayerBase::GetCardPosition(VQPokerListPosition pile, int index) const {
    Vec2 position = GetBasePostion(pile);
    if (isInDesk(pile)) {
        // Room is what lies between the column's base and the screen's lower edge. With 300 of
        // room for a length of 400 each step shrinks to 0.75, so the whole column moves when its
        // length changes. Without positive room the steps stay unsqueezed.
        const float room = position.y - m_deskBottom;
        const float length = DropInColumn(pile, CountOf(pile));
        position.y -= DropInColumn(pile, index) * (room > 0 && room < length ? room / length : 1);
    } else if (pile == VQ_POKER_LIST_OPEN) {
        // With the top card at index 5, card 5 stands two steps out, card 4 one, and card 3 and
        // those below lie on the base. A lone card stands two steps out as well.
        const int steps = std::max(kFanSteps - (m_pLevel->GetTopCardIndex(pile) - index), 0);
        position.x += static_cast<float>(steps) * m_theme->fOpenCardPandding;
    }
    return position;
}

Vec2 VQGameLayerBase::GetTopPosition(VQPokerListPosition pile) const {
    return CountOf(pile) > 0 ? GetCardPosition(pile, CountOf(pile) - 1) : GetBasePostion(pile);
}

Vec2 VQGameLayerBase::GetHintCardPostion(const VQPokerCard* card, VQPokerListPosition pile) const {
    // Measured from where the view is now, which during a flight is not yet its place.
    return GetCardView(card)->GetPosition() - Vec2{0, isInDesk(pile) ? StepBelow(*card, *m_theme) : 0};
}

// Regions are stored, not computed on demand, so this must run after a change to a waste or
// column; touches would otherwise test the old outline. A column's region spans from its base to
// its top card, and an empty one keeps the size of a card.
void VQGameLayerBase::UpdateCardRegion(VQPokerListPosition pile) {
    const Rect topCard = Rect::around(GetTopPosition(pile), GetCardSize());
    m_regions[pile] = isInDesk(pile) ? topCard.united(Rect::around(GetBasePostion(pile), GetCardSize())) : topCard;
}

float VQGameLayerBase::ReckonStepTargetTime(const VQPokerStep& step) const {
    // An estimate from top card to top card, meant for a step that has not been played yet:
    // afterwards the tops are different cards.
    return VQPokerCardView::MoveingTime(GetTopPosition(step.start), GetTopPosition(step.end));
}

Vec2 VQGameLayerBase::GetCenterPosition() const {
    return m_pDeskNode->toLocal(worldBounds().center());
}

float VQGameLayerBase::GetCircleRadius() const {
    constexpr float kMargin = 55;
    // The screen is brought into the desk's space, so the radius fits the desk at whatever scale
    // it has. A screen of 800 by 600 there gives 300 - 55 = 245.
    const Size screen = m_pDeskNode->toWorldTransform().inverse().apply(worldBounds()).size;
    return std::min(screen.width, screen.height) / 2 - kMargin;
}

void VQGameLayerBase::SetTopZOrder(Node& node) {
    constexpr int kTopZ = 100;
    node.setZOrder(kTopZ);
}
