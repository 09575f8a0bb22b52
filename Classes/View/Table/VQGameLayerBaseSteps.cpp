// How the cards follow a step that the round has played.

#include <algorithm>

#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Table/VQGameLayerBase.h"
#include "Classes/View/Table/VQGameLayerLogic.h"
#include "Classes/View/Table/VQTableSupport.h"

namespace {

// Between the cards of one draw or recycle.
constexpr float kSlowTurnInterval = 0.12f;
constexpr float kFastTurnInterval = 0.02f;

}  // namespace

// The round must have played the step before: all indices below are counted from the piles as they
// are after it. Returns the longer of the two sides' animations, and AfterMove is told the same
// time.
float VQGameLayerBase::MoveStep(const VQPokerStep& step, bool fast, bool silent) {
    ClearHint();
    const float sourceSeconds = AnimateSource(step);
    if (sourceSeconds > 0) m_logic->LockPosition(step.start, sourceSeconds);
    // Locked even for no time, so that the logic looks at the desk after a card is dropped exactly on its place.
    const float targetSeconds = AnimateTarget(step, fast);
    m_logic->LockPosition(step.end, targetSeconds);

    if (!silent && !isInFinal(step.end) && (isInDesk(step.start) || isInDesk(step.end))) {
        PlayInterfaceSound(VQTableSound::kColumn);
    }
    const float seconds = std::max(sourceSeconds, targetSeconds);
    AfterMove(seconds, step);
    return seconds;
}

float VQGameLayerBase::AnimateSource(const VQPokerStep& step) {
    // Cards left on the stock or a foundation all lie on the base, so losing some moves none of
    // the rest and changes no region.
    if (step.start != VQ_POKER_LIST_OPEN && !isInDesk(step.start)) return 0;
    UpdateCardRegion(step.start);
    const float seconds = ResetCards(step.start, VQ_CARD_INDEX_ALL, 0, true);
    const VQPokerCard* uncovered = m_pLevel->GetTopCard(step.start);
    // The uncovered card turns while the others are rearranged; the longer of the two counts.
    if (step.stepExtraAction != VQ_STEP_EXTRA_OPEN_CARD || !uncovered) return seconds;
    return std::max(seconds, GetCardView(uncovered)->FlipByDeskCardMove(uncovered->visible, 0));
}

float VQGameLayerBase::AnimateTarget(const VQPokerStep& step, bool fast) {
    const VQPokerListPosition pile = step.end;
    // A single card at normal speed gets the collect flight with its sound. Fast steps, such as an
    // undo, and groups take the plain flight and leave the sound level alone.
    if (isInFinal(pile)) return fast || step.num > 1 ? MoveTopCards(pile, step.num) : CollectTopCard(pile);
    if (pile == VQ_POKER_LIST_CLOSE) return TurnTopCards(pile, step.num, kFastTurnInterval);

    UpdateCardRegion(pile);
    // The new cards shift the waste's fan and may squeeze a column, so the cards beneath them move
    // to their new places at the same time.
    const float closingUp = ResetCards(pile, VQ_CARD_INDEX_BELOW_TOP, step.num, true);
    if (step.IsDraw()) {
        return std::max(closingUp, TurnTopCards(pile, step.num, fast ? kFastTurnInterval : kSlowTurnInterval));
    }
    // The card that was on top before the new ones came: with 6 cards now and 2 of them new, index
    // 3. It is -1 if the pile was empty.
    const int covered = CountOf(pile) - step.num - 1;
    if (step.stepExtraAction == VQ_STEP_EXTRA_CLOSE_CARD && covered >= 0) {
        ViewAt(pile, covered).FlipByDeskCardMove(m_pLevel->GetPokerList(pile)[covered].visible, 0);
    }
    return std::max(closingUp, MoveTopCards(pile, step.num));
}

float VQGameLayerBase::MoveTopCards(VQPokerListPosition pile, int count) {
    float latest = 0;
    for (int index = CountOf(pile) - count; index < CountOf(pile); ++index) {
        latest = std::max(latest, ViewAt(pile, index).MoveCard(PlaceAt(pile, index), 0, true));
    }
    return latest;
}

float VQGameLayerBase::TurnTopCards(VQPokerListPosition pile, int count, float interval) {
    float latest = 0;
    float delay = 0;
    for (int index = CountOf(pile) - count; index < CountOf(pile); ++index) {
        // Cards are turned face up on their way to the waste and face down on their way to the
        // stock.
        const bool open = pile == VQ_POKER_LIST_OPEN;
        latest = std::max(latest, ViewAt(pile, index).OpenOrCloseCard(PlaceAt(pile, index), open, delay));
        // The cards leave one after the other: at 0.12 the third waits 0.24 seconds, times the
        // speed ratio.
        delay += interval * GetCardAnimSpeedRatio();
    }
    return latest;
}

float VQGameLayerBase::CollectTopCard(VQPokerListPosition pile) {
    // The level must be read before it is raised. During auto-complete AddSoundLevel closes the
    // gate for the following cards, and read afterwards this card would be silent too.
    const int soundLevel = m_logic->IsInLoopSound() ? VQGameLayerLogic::kLoopSoundLevel : m_logic->GetSoundLevel();
    m_logic->AddSoundLevel();
    const int top = CountOf(pile) - 1;
    return ViewAt(pile, top).CollectCardMove(*m_cardLayer, PlaceAt(pile, top), soundLevel);
}

float VQGameLayerBase::ResetCards(VQPokerListPosition pile, VQCardIndexType type, int n, bool animate) {
    // What n means depends on the type. In a pile of 10 with n = 3, BELOW_TOP lays out indices 0
    // to 6, as n counts the cards left out, and FROM lays out 3 to 9, as n is the first index. ALL
    // ignores it.
    const int end = CountOf(pile) - (type == VQ_CARD_INDEX_BELOW_TOP ? n : 0);
    float latest = 0;
    for (int index = type == VQ_CARD_INDEX_FROM ? n : 0; index < end; ++index) {
        latest = std::max(latest, ViewAt(pile, index).ResetCard(PlaceAt(pile, index), animate));
    }
    return latest;
}

float VQGameLayerBase::PutCardsBack(VQPokerListPosition pile, float delay, bool sound) {
    // Starts at the delay, so an empty pile still returns the time waited.
    float latest = delay;
    for (int index = 0; index < CountOf(pile); ++index) {
        latest = std::max(latest, ViewAt(pile, index).MoveCard(PlaceAt(pile, index), delay, true));
    }
    if (sound) PlayInterfaceSound(VQTableSound::kRefused);
    return latest;
}

bool VQGameLayerBase::DoUndo() {
    if (!m_logic->CanOperation() || !m_pLevel->CanUnDo()) return false;
    // Held cards go back first, while the round's pile still has them; after the undo the pile may
    // hold others.
    CancelTouch();
    const VQPokerStep reverse = m_pLevel->Undo();
    if (reverse.IsValid()) MoveStep(reverse, true, false);
    return reverse.IsValid();
}
