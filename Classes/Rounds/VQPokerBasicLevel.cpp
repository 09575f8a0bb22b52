/*
 * Runs a round of Klondike from the deal to the player's records. The three ways to begin fix
 * vegas, draw3 and the card list, and LayFirstDeal then resets the score and lays the desk from
 * them. Each step adds to the score, while the Vegas score is worked out from the cards won.
 * EndGame fixes finalScore first, because the analytics event reports it.
 */
#include "Classes/Rounds/VQPokerBasicLevel.h"

#include <algorithm>

#include "Classes/Analytics/VQAppEvents.h"
#include "Classes/Analytics/VQTrackingEvents.h"
#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Rules/VQLevelFactory.h"
#include "Classes/BrushCore/Rules/VQSolver.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/BrushCore/Storage/VQDBBatch.h"
#include "libKelSDK/core/KelEventManager.h"
#include "libKelSDK/core/KelLog.h"

namespace {

constexpr int kUnlimitedFlips = 10000;
constexpr int kVegasPointsPerCard = 5;
// At 5 points a card, 10 cards give 50 - 52 = -2 and 11 give 3, so a Vegas round turns a profit
// from the eleventh card.
constexpr int kVegasStake = 52;
constexpr int kTimeBonus = 200000;  // divided by the seconds played
constexpr int kFirstRoundToRate = 5;

}  // namespace

VQPokerBasicLevel::VQPokerBasicLevel(VQDeskSchemeType scheme) : VQPokerLevel(VQ_POKER_LEVEL_BASIC, scheme) {}

void VQPokerBasicLevel::Fields(JsonFields& field) {
    VQPokerLevel::Fields(field);
    field("score", score);
    field("leftFlip", leftFlip);
    field("draw3", draw3);
    field("vegas", vegas);
    field("solvableCards", solvableCards);
    field.Expect(IsPlausibleCount(score) && IsPlausibleCount(leftFlip));
    // A tap would ask for one number of cards and the desk for another, and the stock would be stuck.
    field.Expect(draw3 == deskLogic->isDraw3);
}

// Needs vegas, draw3 and initPokerList to be set already. Only Vegas rounds are held to leftFlip;
// CanFlipCard ignores it otherwise.
void VQPokerBasicLevel::LayFirstDeal() {
    score = 0;
    leftFlip = vegas ? GetLimitedRecycles(draw3) : kUnlimitedFlips;
    deskLogic->LayDeal(initPokerList, draw3);
}

void VQPokerBasicLevel::StartGame() {
    // The base class goes first: it may end a round still running, which has to be scored under
    // its own vegas and draw3, before the settings replace them.
    VQPokerLevel::StartGame();
    finalScore = 0;
    vegas = setting->vegas;
    draw3 = setting->currentClassicDraw3;
    solvableCards = VQGameRuntime::GetInstance()->GetLevelFactory()->GenerateBasicNewRound(draw3, initPokerList);
    KelLog("Can solve card %d", solvableCards);
    LayFirstDeal();
    userData->IncreaseRoundCount(vegas, VQ_NEW_ROUND_NORMAL);
    Save();
    KelEventManager::GetInstance()->DispatchEvent(
        VQLevelBeginTrackingEvent("basic", nullptr, deskTheme, 0, GetDrawCount(), 0, 0));
    userData->Save();
}

void VQPokerBasicLevel::Replay() {
    // Without a complete card list there is no deal to repeat, so a new round starts.
    if (initPokerList.size() != kCardCount) return StartGame();
    VQPokerLevel::Replay();
    LayFirstDeal();
    userData->IncreaseRoundCount(vegas, VQ_NEW_ROUND_REPLAY);
    Save();
}

void VQPokerBasicLevel::WinningDeal() {
    VQPokerLevel::WinningDeal();
    // Set before LayFirstDeal, which would otherwise limit the recycles.
    vegas = false;
    draw3 = setting->currentClassicDraw3;
    VQGameRuntime::GetInstance()->GetLevelFactory()->GenerateBasicNewWinningRound(draw3, initPokerList);
    LayFirstDeal();
    userData->IncreaseRoundCount(false, VQ_NEW_ROUND_WINNING_DEAL);
    Save();
}

bool VQPokerBasicLevel::EndGame() {
    const VQDBBatch batch;
    // When the base class refuses to end the round, nothing is recorded, so a round isn't entered
    // twice.
    if (!VQPokerLevel::EndGame()) return false;
    if (vegas) {
        RecordVegasResult();
    } else {
        RecordStandardResult();
    }
    LogEndLevel();
    KelEventManager::GetInstance()->DispatchEvent(VQLevelEndTrackingEvent(GetWinCards()));
    userData->Save();
    playLevelFlag.clear();
    return true;
}

void VQPokerBasicLevel::RecordVegasResult() {
    finalScore = GetVegasScore();
    userData->UpdateRecord(true, finalScore, GetTime(), move);
    // A Vegas round counts as won when it made a profit, even if the desk was not cleared.
    userData->UpdateStatistics(finalScore > 0, 0, GetTime(), move);
    // GetScore already includes the earlier total: with 100 accumulated and 20 cards won, 5 * 20 -
    // 52 = 48 makes 148. A second call would add the round again.
    if (setting->vegasAccumulate) userData->SetVegasAccumulatedScore(static_cast<int>(GetScore()));
}

void VQPokerBasicLevel::RecordStandardResult() {
    finalScore = GetClassicScore();
    if (IsFinished()) {
        // A round finished in 100 seconds gains 2000 points. The lower limit of 1 second prevents
        // a division by zero.
        if (setting->timerMode) finalScore += kTimeBonus / std::max(GetTime(), 1);
        userData->UpdateRecord(false, finalScore, GetTime(), move);
    }
    // An unfinished round still enters the statistics, as not won, but sets no record.
    userData->UpdateStatistics(IsFinished(), finalScore, GetTime(), move);
}

void VQPokerBasicLevel::LogEndLevel() const {
    VQBasicEndLevelAppEvent event(1, "", GetWinCards());
    event.draw = GetDrawCount();
    event.finalScore = finalScore;
    event.solvableCards = solvableCards;
    event.vegasMode = vegas;
    event.playTime = static_cast<float>(GetTime());
    event.timeMode = setting->timerMode;
    event.vegasAccumulate = setting->vegasAccumulate;
    VQGameRuntime::GetInstance()->LogEvent(event);
}

bool VQPokerBasicLevel::CanShowRateOnEnd() const {
    return userData->GetNewRoundCount() >= kFirstRoundToRate && IsFinished();
}

void VQPokerBasicLevel::UpdateDraw() {
    // With Vegas scoring the recycles were set for the draw that was dealt.
    if (!isInGame || vegas) return;
    // Both copies change together, since Fields expects them to be equal.
    draw3 = setting->currentClassicDraw3;
    deskLogic->isDraw3 = draw3;
}

void VQPokerBasicLevel::AfterExcuteStep(const VQPokerMoveBase& step) {
    score = AddStepScore(score, step);
}

int64_t VQPokerBasicLevel::GetScore() const {
    if (!vegas) return GetClassicScore();
    // Widened before the addition, so that a large accumulated total can't overflow int.
    return int64_t{GetVegasScore()} + (setting->vegasAccumulate ? userData->GetVegasAccumulatedScore() : 0);
}

int VQPokerBasicLevel::GetVegasScore() const {
    return kVegasPointsPerCard * GetWinCards() - kVegasStake;
}

int VQPokerBasicLevel::GetClassicScore() const {
    // The division drops the remainder, so only full penalty periods cost points.
    const int penalty = setting->timerMode ? GetTime() / kPenaltySeconds * kPenaltyPoints : 0;
    return std::max(static_cast<int>(score) - penalty, 0);
}
