// The items of the table, from the button to the animation.

#include <algorithm>

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Table/VQGameLayer.h"
#include "Classes/View/Table/VQGameLayerLogic.h"
#include "Classes/View/Table/VQTableSupport.h"
#include "Classes/View/VQViewManager.h"

using namespace engine;

namespace {

constexpr float kDialogClosing = 0.5f;  // an item's flight waits for this

}  // namespace

// ---- Offers

void VQGameLayer::OfferItem(VQ_MERCHANDISE_TYPE item) {
    if (m_pLevel->IsFinished() || !m_logic->IsPlaying()) return;
    // The callback holds the logic, not the table. The dialog can outlast the table, and OnUseItem
    // asks for the current one when the answer comes.
    VQViewManager::GetInstance()->ShowUserItem(item,
                                               [logic = m_logic, item](bool used) { logic->OnUseItem(item, used); });
}

void VQGameLayer::OnAddFlip() {
    if (IsVegas()) OfferItem(VQ_MERCHANDISE_ADD_FLIP);
}

void VQGameLayer::OnShuffle() {
    if (m_logic->CanOperation()) OfferItem(VQ_MERCHANDISE_SHUFFLE);
}

void VQGameLayer::OnReShuffle() {
    // Offered until the first move is counted.
    if (!m_logic->IsLocked() && m_pLevel->move < 1) OfferItem(VQ_MERCHANDISE_SHUFFLE_ALL);
}

// False means that the tap has been dealt with here: with no flip left in a Vegas round the player
// hears the refusal and is offered another flip, and the waste stays as it is.
bool VQGameLayer::TryFlip() {
    if (!IsVegas() || m_pLevel->CanFlipCard()) return true;
    PlayInterfaceSound("14_fail");
    OnAddFlip();
    return false;
}

// ---- Animations

VQPokerCardView& VQGameLayer::ViewOf(const VQPokerMoveStep& move) const {
    VQ_CHECK(move.card && GetCardView(move.card), "No Card View");
    return *GetCardView(move.card);
}

void VQGameLayer::PlayStockEffect(const std::string& layout, float delay) {
    // The stock's place is looked up when the effect starts, so a switch of hands during the delay
    // is taken into account.
    RunAfter(*this, delay, [this, layout] { PlayEffect(*m_cardLayer, layout, GetBasePostion(VQ_POKER_LIST_CLOSE)); });
}

void VQGameLayer::PlayAddFlipEffect(float delay) {
    PlayStockEffect("gfx/add_1flip.ccbi", delay);
}

void VQGameLayer::DoAddFlip() {
    PlayAddFlipEffect(0);
    PlayInterfaceSound("17_more_flip");
}

// The cards gather on the stock, wait for the last of them, and leave together.
void VQGameLayer::DoShuffle(const std::vector<VQPokerMoveStep>& moves) {
    constexpr float kSpeed = 900;
    constexpr float kLongestGather = 0.5f;
    constexpr float kRestSeconds = 0.1f;
    const Vec2 stock = GetBasePostion(VQ_POKER_LIST_CLOSE);
    float latest = 0;
    for (const VQPokerMoveStep& move : moves) {
        VQPokerCardView& view = ViewOf(move);
        const VQPokerCardView::Place place = PlaceAt(move.end, move.indexEnd);
        // A card 270 units away gathers in 0.3 seconds; from 450 units on it takes the full 0.5
        // and flies faster.
        const float gather = std::min(distance(view.GetPosition(), stock) / kSpeed, kLongestGather);
        // Gathering and resting together make 0.6 seconds for each card: 0.3 and 0.3, or 0.5 and
        // 0.1. So all leave the stock at the same moment, 1.1 seconds after the call, however far
        // they came.
        const VQPokerCardView::ShuffleTimes times{kDialogClosing, gather, kLongestGather - gather + kRestSeconds,
                                                  distance(stock, place.point) / kSpeed};
        latest = std::max(latest, view.ShuffleMove(stock, place, times, move.card->visible));
    }
    PlayStockEffect("gfx/benguang.ccbi", kDialogClosing);
    // The whole table is locked until the last card has arrived, since cards may be heading for
    // any pile.
    m_logic->LockAll(latest);
    PlayInterfaceSound("18_shuffle");
}

void VQGameLayer::DoReShuffle(const std::vector<VQPokerMoveStep>& moves) {
    // With no moves nothing would lay the cards out again, so this leaves before they are turned
    // face down.
    if (moves.empty()) return;
    FlipTopCardsOff();
    DoShuffle(moves);
}

void VQGameLayer::DoFreeCardStep(const VQPokerMoveStep& move) {
    constexpr float kFlightSeconds = 1;
    VQPokerCardView& view = ViewOf(move);
    const bool sideways = !isInDesk(move.start);
    const Size card = GetCardSize();
    // A column's card first rises by one and a half card heights. One from elsewhere goes two
    // widths sideways: with a width of 100, to -200 for a right-handed player and +200 for a
    // left-handed one.
    const Vec2 out = sideways ? Vec2{(IsLeftHanded() ? 2.0f : -2.0f) * card.width, 0} : Vec2{0, 1.5f * card.height};
    const float seconds = view.FreeCardMove(*m_cardLayer, sideways, IsLeftHanded(), view.GetPlace().point + out,
                                            PlaceAt(move.end, move.indexEnd), kDialogClosing, kFlightSeconds);

    // The round has already taken the card out, so these lines close the gap it left. They come
    // after the flight is set up, which starts from the view's old place.
    UpdateCardRegion(move.start);
    ResetCards(move.start, VQ_CARD_INDEX_ALL, 0, true);
    const VQPokerCard* top = m_pLevel->GetTopCard(move.start);
    // The card now on top is given the flight's length as its delay, where an ordinary step passes
    // 0.
    if (top && top->visible) GetCardView(top)->FlipByDeskCardMove(true, seconds);
    // When this lock runs out the logic looks at the desk, which the card may have cleared.
    m_logic->LockAll(seconds);
    AfterMove(seconds, move);
    PlayInterfaceSound("19_freecard");
}
