/*
 * Animates the cards on the foundations in one of two ways, a ring or a widening spiral, and
 * returns how long the table waits. HomeCards collects the nodes to move, and an empty list makes
 * either way return 0. The spiral runs two actions on a card: Gather bends each foundation's cards
 * to the middle and Spiral swings them, and CurveBy adds only its own steps so that the two can
 * overlap.
 */
#include "Classes/View/Table/VQWinAnimation.h"

#include <cmath>

#include "Classes/BrushCore/Rules/VQRandom.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/View/Framework/VQActions.h"
#include "Classes/View/Table/VQGameLayerBase.h"
#include "Classes/View/Table/VQTableSupport.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kGatherSeconds = 0.2f;
constexpr int kSwings = 6;
constexpr float kFirstSwingSeconds = 0.12f;  // the last takes twice as long
constexpr float kTrailSeconds = 0.42f;       // from the first card of the spiral to the last
constexpr float kExitSeconds = 0.132f;

// How each foundation's cards curve to the middle, in units of the desk's grid.
struct Gathering {
    // First control point, counted from where the card starts.
    Vec2 leaving;
    // Second control point, counted from the middle; Gather adds toMiddle to it.
    Vec2 arriving;
};
constexpr Gathering kGatherings[kSuitCount] = {
    {{-0.25f, -2}, {-2, 0}}, {{0.25f, -1}, {-2, 0}}, {{0.5f, -1}, {0.5f, 0}}, {{2, -0.5f}, {1, 0}}};

// The last foundation first, each from its top down.
std::vector<Node*> HomeCards(const VQGameLayerBase* layer) {
    std::vector<Node*> nodes;
    if (!layer || !layer->GetLevel()) return nodes;
    for (const VQPokerCard* card : layer->GetLevel()->GetFinalPokerList()) {
        if (const auto& view = layer->GetCardView(card)) nodes.push_back(&view->GetNode());
    }
    return nodes;
}

Handle<Action> Click() {
    constexpr float kInterval = 0.1f;
    return VQPlaySound::create(VQTableSound::kColumn, kInterval);
}

float Share(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// A curve that adds to whatever else moves the card meanwhile.
Handle<Action> CurveBy(Node& card, float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return act::progress(seconds, [&card, control1, control2, end, last = Vec2{}](float t) mutable {
        const float rest = 1 - t;
        // A cubic Bezier curve from the origin, whose start term is therefore zero. Halfway, the
        // control points weigh 0.375 each and the end 0.125.
        const Vec2 point = control1 * (3 * rest * rest * t) + control2 * (3 * rest * t * t) + end * (t * t * t);
        // Only the way since the last step is added. With four full foundations, the 13th card
        // starts to spiral at 0.2 + 0.42 * 12 / 52 = 0.297 seconds but is gathered only by 0.385,
        // and setting the position outright would undo one of the two moves.
        card.setPosition(card.position() + point - std::exchange(last, point));
    });
}

void Gather(const VQGameLayerBase& layer, Vec2 grid) {
    bool audible = true;
    for (const auto pile : kFoundationPiles) {
        const VQPokerList& cards = layer.GetLevel()->GetPokerList(pile);
        const Gathering& way = kGatherings[pile - VQ_POKER_LIST_FINAL_1];
        const Vec2 toMiddle = layer.GetCenterPosition() - layer.GetBasePostion(pile);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            Node& card = layer.GetCardView(&cards[cards.size() - 1 - i])->GetNode();
            card.run(act::sequence({act::delay(kGatherSeconds * Share(i, cards.size())), audible ? Click() : nullptr,
                                    CurveBy(card, kGatherSeconds, way.leaving.scaled(grid),
                                            toMiddle + way.arriving.scaled(grid), toMiddle)}));
        }
        // Stays true until a foundation with cards has been through, so just one pile clicks while
        // gathering.
        audible &= cards.empty();
    }
}

float SwingSeconds(int swing) {
    return kFirstSwingSeconds * (1 + Share(swing - 1, kSwings - 1));
}

// Ever wider half turns, down and up; in portrait there is room to leave by a corner.
Handle<Action> Spiral(Node& card, float delay, Vec2 grid, bool leaves) {
    std::vector<Handle<Action>> steps{act::delay(delay)};
    for (int swing = 1; swing <= kSwings; ++swing) {
        // Swing 1 goes down by one grid height, swing 2 up by two, and so on, so the turns end at
        // -1, 1, -2, 2, -3 and 3 from the middle.
        const float rise = static_cast<float>(swing % 2 == 1 ? -swing : swing) * grid.y;
        // Both control points share this x, and the curve reaches 0.75 of it halfway. Divided by
        // 1.5 that is half the rise, as wide as a half circle of that height.
        const float bulge = -rise / 1.5f;
        steps.push_back(Click());
        steps.push_back(CurveBy(card, SwingSeconds(swing), {bulge, 0}, {bulge, rise}, {0, rise}));
    }
    const Vec2 exit = grid.scaled({4.8f, -3});
    if (leaves) steps.push_back(CurveBy(card, kExitSeconds, {3 * grid.y, 0}, {exit.x, -2 * grid.y}, exit));
    return act::sequence(std::move(steps));
}

}  // namespace

float VQWinAnimation::Draw(VQGameLayerBase* layer) {
    return random(0, 1) == 1 ? DrawCircle(layer) : DrawSpiral(layer);
}

float VQWinAnimation::DrawCircle(VQGameLayerBase* layer) {
    constexpr float kRoundSeconds = 1.5f;
    constexpr float kWaitSeconds = 1.3f;
    const std::vector<Node*> cards = HomeCards(layer);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The last card gets 360 degrees, the top of the ring; of 52 cards the first gets about
        // 6.9.
        const float degrees = 360 * Share(i + 1, cards.size());
        const Vec2 direction{std::sin(radians(degrees)), std::cos(radians(degrees))};
        const Vec2 target = layer->GetCenterPosition() + direction * layer->GetCircleRadius();
        const float seconds = kRoundSeconds * Share(1, cards.size());
        Node& card = *cards[i];
        card.run(act::sequence(
            {act::after(kRoundSeconds * Share(i, cards.size()), [&card] { VQGameLayerBase::SetTopZOrder(card); }),
             Click(), act::together({act::rotateTo(seconds, degrees), act::moveTo(seconds, target)})}));
    }
    return cards.empty() ? 0 : kWaitSeconds;
}

float VQWinAnimation::DrawSpiral(VQGameLayerBase* layer) {
    const std::vector<Node*> cards = HomeCards(layer);
    if (cards.empty()) return 0;
    const Vec2 corner = layer->GetBasePostion(VQ_POKER_LIST_FINAL_1);
    const Vec2 grid{layer->GetBasePostion(VQ_POKER_LIST_FINAL_2).x - corner.x,
                    corner.y - layer->GetBasePostion(VQ_POKER_LIST_DESK_1).y};
    const bool portrait = !layer->IsLaidOutLandscape();

    Gather(*layer, grid);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        VQGameLayerBase::SetTopZOrder(*cards[i]);
        cards[i]->run(Spiral(*cards[i], kGatherSeconds + kTrailSeconds * Share(i, cards.size()), grid, portrait));
    }
    // The swings add up to 1.08 seconds, so this returns 0.88 in landscape and 1.012 in portrait.
    // The first card starts only after 0.2 seconds, so cards are still moving when the wait is
    // over.
    float seconds = (portrait ? kExitSeconds : 0) - kGatherSeconds;
    for (int swing = 1; swing <= kSwings; ++swing) seconds += SwingSeconds(swing);
    return seconds;
}
