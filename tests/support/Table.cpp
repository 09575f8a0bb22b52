/*
 * Plays a round by touching the table and compares what the table shows with the round's cards.
 * Both are fetched anew through the navigator at each use, so no pointer outlives a replaced
 * table. A step waits for rest, works out world points from the piles and sends a tap or a drag;
 * playing a whole round repeats this for each hint and checks the table first.
 */
#include "tests/support/Table.h"

#include <algorithm>

#include "Classes/View/Table/VQGameLayerLogic.h"
#include "Classes/View/Table/VQTableSupport.h"

using engine::Vec2;

namespace test {
namespace {

constexpr float kNearTopEdge = 6;  // in desk units; less than the narrowest step of a column

VQGameLayerLogic& logic() {
    return *navigator().GetGameLayerLogic();
}

VQPokerLevel& round() {
    return *table().GetLevel();
}

// Empty when all is well.
std::string faultOf(const VQPokerCard& card, VQPokerListPosition pile, int index) {
    // Returns the first difference only. The view is dereferenced unchecked, so every card needs
    // one, which isTableAtRest() makes sure of.
    const VQPokerCardView& view = *table().GetCardView(&card);
    if (view.GetPlace().pile != pile || view.GetPlace().index != index) return "belongs elsewhere";
    if (distance(view.GetPosition(), table().GetCardPosition(pile, index)) > 0.01f) return "lies elsewhere";
    if (view.IsFaceUp() != card.visible || view.IsFrontShown() != card.visible) return "shows the other face";
    const engine::Node& node = view.GetNode();
    if (node.parent() != &table().GetDeskNode() || node.zOrder() != index) return "is out of order";
    if (node.scale() != Vec2{1, 1} || node.rotation() != 0) return "is askew";
    // A card may be hidden only outside the desk and below the top of its pile.
    if (!node.isVisible() && (isInDesk(pile) || index == round().GetTopCardIndex(pile))) return "is hidden";
    return {};
}

}  // namespace

VQGameLayerBase* findTable() {
    return logic().GetLayer();
}

VQGameLayerBase& table() {
    if (!findTable()) throw std::runtime_error("no table is shown; on top: " + topLayout());
    return *findTable();
}

bool isTableAtRest() {
    // findTable() comes first, because table() throws when there is none.
    if (!findTable() || !logic().CanOperation() || logic().IsLocked() || table().IsTouching()) return false;
    for (int index = 0; index < kCardCount; ++index) {
        const VQPokerCard card = VQPokerCard::FromIndex(index);
        if (!table().GetCardView(&card) || !table().GetCardView(&card)->IsAtRest()) return false;
    }
    return true;
}

VQGameLayerBase& waitForRest(Device& game) {
    if (!game.runUntil(isTableAtRest)) throw std::runtime_error("the table does not rest; on top: " + topLayout());
    return table();
}

std::vector<std::string> tableFaults() {
    std::vector<std::string> faults;
    for (const auto pile : kAllPiles) {
        int index = 0;
        for (const VQPokerCard& card : round().GetPokerList(pile)) {
            const std::string fault = faultOf(card, pile, index++);
            if (!fault.empty()) faults.push_back(textOf({card}) + " of pile " + std::to_string(pile) + " " + fault);
        }
    }
    return faults;
}

void showDesk(Device& game) {
    table().InitPoker(false);
    game.step(2);
}

Vec2 pointOnCard(VQPokerListPosition pile, int index) {
    // An empty pile has no top card; the bound of 0 then gives the place where its first card
    // would lie.
    if (index < 0) index = std::max(round().GetTopCardIndex(pile), 0);
    const float halfHeight = table().GetCardRegion(VQ_POKER_LIST_CLOSE).size.height / 2;
    // Card positions are centres. For a card 100 high the point lies 50 - 6 = 44 above the centre,
    // in the strip that the next card of a column leaves free.
    return table().GetDeskNode().toWorld(table().GetCardPosition(pile, index) + Vec2{0, halfHeight - kNearTopEdge});
}

Vec2 pointOnPile(VQPokerListPosition pile) {
    return table().GetDeskNode().toWorld(table().GetCardPosition(pile, std::max(round().GetTopCardIndex(pile), 0)));
}

void playStep(Device& game, const VQPokerStep& step, Gesture gesture) {
    waitForRest(game);
    // Drawing and recycling are the same touch, on the stock.
    if (step.IsDraw() || step.IsRecycle()) return game.tap(pointOnPile(VQ_POKER_LIST_CLOSE));
    // The lowest card that moves: with the top at index 6 and three cards to move, 6 + 1 - 3 = 4,
    // so cards 4 to 6 go.
    const Vec2 from = pointOnCard(step.start, round().GetTopCardIndex(step.start) + 1 - step.num);
    // A tap leaves the choice of pile to the round, so it is used only if that choice is the
    // step's own end.
    if (gesture == Gesture::Tap && round().GenTouchStep(step.start, step.num).end == step.end) return game.tap(from);
    game.drag(from, pointOnCard(step.end));
}

int playRoundOnTable(Device& game, int maxSteps) {
    bool drags = false;
    return playRound(round(), maxSteps, [&](VQPokerStep step) {
        waitForRest(game);
        if (const auto faults = tableFaults(); !faults.empty()) throw std::runtime_error(faults.front());
        // exchange returns the old value, so the first step is a tap, the second a drag, and so
        // on.
        playStep(game, step, std::exchange(drags, !drags) ? Gesture::Drag : Gesture::Tap);
    });
}

void winOnTable(Device& game) {
    layAlmostCleared(round());
    // Laying cards changes the round alone; the views must follow before the first check for
    // faults.
    showDesk(game);
    playRoundOnTable(game);
}

}  // namespace test
