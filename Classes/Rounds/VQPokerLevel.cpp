/*
 * Carries a round from start to end and routes changes of the desk through one place. BeginRound
 * resets the shared state for each kind of start, MoveTo and Undo run steps on the desk and keep
 * the history in line with it, and EndGame stops the round and stores it. Derived rounds join in
 * through hooks: AfterFlipCard and UndoFlip count recycles, and AfterExcuteStep updates score or
 * winnings once the desk has changed. Init must come first, since the player data and settings are
 * used without a check.
 */
#include "Classes/Rounds/VQPokerLevel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Storage/VQDBBatch.h"
#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/Rounds/VQPokerBasicLevel.h"
#include "Classes/Rounds/VQPokerVegasLevel.h"

namespace {

constexpr int kColumnPoints = 5;
constexpr int kFoundationPoints = 15;
constexpr int kUncoverPoints = 5;
constexpr int kFirstLevelToRate = 3;

// A move scores what its cards gain by where they lie.
int PointsOn(VQPokerListPosition pile) {
    if (isInFinal(pile)) return kFoundationPoints;
    return isInDesk(pile) ? kColumnPoints : 0;
}

}  // namespace

int64_t CalcStepScore(const VQPokerMoveBase& move) {
    // Cards that pass between the stock and a column, either way, earn nothing for the change of
    // place. Cards turned up on the desk still count.
    const bool stockAndColumn = (move.start == VQ_POKER_LIST_CLOSE && isInDesk(move.end)) ||
                                (move.end == VQ_POKER_LIST_CLOSE && isInDesk(move.start));
    // Waste to column gives 5 - 0 = 5 a card, waste to foundation 15, column to foundation 15 - 5
    // = 10, and foundation back to column -10. A shift between columns gives 0, so it pays only
    // for what it uncovers.
    const int64_t perCard = stockAndColumn ? 0 : PointsOn(move.end) - PointsOn(move.start);
    return perCard * move.num + kUncoverPoints * move.GetOpenExtraDeskCardCount();
}

int64_t VQPokerLevel::AddStepScore(int64_t score, const VQPokerMoveBase& step) {
    // The floor swallows part of a loss: 6 points less 10 become 0, and playing the same move
    // again then gives 10.
    return std::max<int64_t>(score + CalcStepScore(step), 0);
}

VQPokerLevel::VQPokerLevel(VQPokerLevelType type, VQDeskSchemeType scheme)
    : JsonStreaming(this), levelType(type), deskTheme(scheme), deskLogic(std::make_shared<VQDeskLogic>()) {}

VQPokerLevel::~VQPokerLevel() = default;

bool VQPokerLevel::Init(IStore* levelStore, std::shared_ptr<VQUserData> profile, std::shared_ptr<VQSetting> settings) {
    // Only the pointer is kept, so the store has to outlive the round.
    store = levelStore;
    userData = std::move(profile);
    setting = std::move(settings);
    return true;
}

std::shared_ptr<VQPokerVegasLevel> VQPokerLevel::GetAsVegasLevel() {
    return std::dynamic_pointer_cast<VQPokerVegasLevel>(shared_from_this());
}

std::shared_ptr<VQPokerBasicLevel> VQPokerLevel::GetAsBasicLevel() {
    return std::dynamic_pointer_cast<VQPokerBasicLevel>(shared_from_this());
}

void VQPokerLevel::BeginRound() {
    // Virtual, so the derived round settles its stake here. It must run before the resets below,
    // which would wipe the old round's time, moves and identity.
    if (isInGame) EndGame();
    playLevelFlag = VQPlatformUtil::GenerateGUID();
    ClearUndo();
    isInGame = true;
    isPaused = false;
    gameTimer = 0;
    move = 0;
}

void VQPokerLevel::StartGame() {
    BeginRound();
    VQGameRuntime::GetInstance()->GetRewardedVideoLogic()->SetRewardKind("");
}

void VQPokerLevel::Replay() {
    BeginRound();
}

void VQPokerLevel::WinningDeal() {
    BeginRound();
}

bool VQPokerLevel::EndGame() {
    if (!isInGame) return false;
    // Cleared before Pause, which saves: the stored round then counts as over and is not offered
    // again at the next start.
    isInGame = false;
    Pause();
    return true;
}

void VQPokerLevel::Update(float dt) {
    if (IsTimerRunning()) gameTimer += dt;
}

double VQPokerLevel::GetSecondsToNextTime() const {
    if (!IsTimerRunning()) return std::numeric_limits<double>::infinity();
    // At 12.25 seconds this gives 0.75, and at exactly 12 it gives 1, so a waiting caller never
    // gets 0.
    return std::floor(gameTimer) + 1 - gameTimer;
}

void VQPokerLevel::Pause() {
    isPaused = true;
    Save();
}

bool VQPokerLevel::CanShowRateOnEnd() const {
    return userData->GetCurrentLevel() >= kFirstLevelToRate;
}

VQPokerCard* VQPokerLevel::GetTopCard(VQPokerListPosition pile) {
    VQPokerList& cards = deskLogic->pokerLists[pile];
    return cards.empty() ? nullptr : &cards.back();
}

std::vector<VQPokerCard*> VQPokerLevel::GetPokerListToTop(VQPokerListPosition pile, int index) {
    std::vector<VQPokerCard*> cards;
    for (; index >= 0 && index <= GetTopCardIndex(pile); ++index) cards.push_back(&deskLogic->pokerLists[pile][index]);
    return cards;
}

std::vector<VQPokerCard*> VQPokerLevel::GetFinalPokerList() const {
    std::vector<VQPokerCard*> cards;
    for (const auto pile : kFoundationPiles) {
        for (VQPokerCard& card : deskLogic->pokerLists[pile]) cards.push_back(&card);
    }
    std::reverse(cards.begin(), cards.end());
    return cards;
}

bool VQPokerLevel::CanBeTouch(VQPokerListPosition pile, int index) const {
    if (!isVaildPos(pile) || index < 0 || index > GetTopCardIndex(pile)) return false;
    // Of the waste only the top card can be taken, while in other piles any face-up card will do.
    return GetPokerList(pile)[index].visible && (pile != VQ_POKER_LIST_OPEN || index == GetTopCardIndex(pile));
}

VQPokerStep VQPokerLevel::GenTouchStep(VQPokerListPosition pile, int count) const {
    if (pile != VQ_POKER_LIST_CLOSE) {
        const VQPokerListPosition end = deskLogic->CalcTouchEnd(pile, count);
        return isVaildPos(end) ? VQPokerStep(pile, end, count) : VQPokerStep();
    }
    const int stock = GetTopCardIndex(VQ_POKER_LIST_CLOSE) + 1;
    // The last draw may be short: a count of 3 with 2 cards left takes 2. Once the stock is empty,
    // the same tap returns the whole waste.
    if (stock > 0) return {VQ_POKER_LIST_CLOSE, VQ_POKER_LIST_OPEN, std::min(count, stock)};
    return {VQ_POKER_LIST_OPEN, VQ_POKER_LIST_CLOSE, GetTopCardIndex(VQ_POKER_LIST_OPEN) + 1};
}

bool VQPokerLevel::MoveTo(VQPokerStep& step) {
    // The count must match what the desk itself works out for these two piles, so a caller cannot
    // move more or fewer cards than the rules give.
    if (!step.IsValid() || step.num != deskLogic->CalcMoveNum(step.start, step.end)) return false;
    const VQDBBatch batch;
    if (step.IsRecycle()) {
        // Refused before anything has changed. An accepted recycle is charged here and saved
        // together with the move below.
        if (!CanFlipCard()) return false;
        AfterFlipCard();
    }
    // A step that was played before still carries that outcome, which the desk would take for an undo.
    step = VQPokerStep(step.start, step.end, step.num);
    deskLogic->ExecuteStep(step);
    ++move;
    // Stored after execution, because only then does the step hold the cards it turned, which Undo
    // and the score need.
    historySteps.push_back(step);
    AfterExcuteStep(step);
    Save();
    return true;
}

VQPokerStep VQPokerLevel::Undo() {
    if (historySteps.empty()) return {};
    // Must look at the last step before it is popped.
    if (historySteps.back().IsRecycle()) UndoFlip();
    VQPokerStep reverse = historySteps.back().Reversed();
    historySteps.pop_back();
    deskLogic->ExecuteStep(reverse);
    AfterExcuteStep(reverse);
    // Taking a step back counts as a move too, so the count never falls during a round.
    ++move;
    return reverse;
}

std::vector<VQPokerMoveStep> VQPokerLevel::ShuffleByItem() {
    // Older steps no longer lead back from the shuffled piles, so undoing them would move the
    // wrong cards.
    ClearUndo();
    ++move;
    return deskLogic->ItemShuffle();
}

VQPokerMoveStep VQPokerLevel::FreeCard() {
    const VQPokerMoveStep freed = deskLogic->FreeCard();
    // Scored like a played move, though it cannot be undone afterwards.
    AfterExcuteStep(freed);
    ++move;
    ClearUndo();
    return freed;
}

std::vector<VQPokerMoveStep> VQPokerLevel::ReShuffleByItem(VQPokerList layout) {
    // Leaves the move count alone, unlike the other items, so a save made after it is still
    // checked as a fresh deal.
    return deskLogic->ItemReShuffle(std::move(layout));
}
