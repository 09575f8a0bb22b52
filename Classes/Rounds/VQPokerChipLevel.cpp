/*
 * Sells items for gold during a staked round and pays the round out once at its end. PlayBonusGame
 * opens the wheel or scratcher, or goes straight to AcceptMinGameMult with a multiplier of 1.
 * AcceptMinGameMult multiplies the chips won, credits them, informs the quests and logs the end.
 * BeginChipRound must run before the next payout, because it clears the flag that blocks a second
 * one.
 */
#include "Classes/Rounds/VQPokerChipLevel.h"

#include <algorithm>
#include <utility>

#include "Classes/Analytics/VQTrackingEvents.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/Saturating.h"
#include "Classes/BrushCore/Runtime/VQAdPlacements.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/BrushCore/Storage/VQDBBatch.h"
#include "Classes/Logic/VQPlayerLevelLogic.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/Tables/BetEntry.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelEventManager.h"

namespace {

// Analytics know an item by one name when it is bought and by another, GetItemEventName, when gold is short.
const char* GetSpendingName(VQ_MERCHANDISE_TYPE item) {
    switch (item) {
        case VQ_MERCHANDISE_ADD_FLIP: return "addOneFlip";
        case VQ_MERCHANDISE_SHUFFLE: return "shuffle";
        case VQ_MERCHANDISE_FREE_CARD: return "freeCard";
        case VQ_MERCHANDISE_SHUFFLE_ALL: return "shuffleAll";
        case VQ_MERCHANDISE_SPIN_AGAIN: return "spinAgain";
        default: return "";
    }
}

}  // namespace

void VQPokerChipLevel::Fields(JsonFields& field) {
    VQPokerLevel::Fields(field);
    field("minGame", minGame);
    field("solvableCards", solvableCards);
}

void VQPokerChipLevel::BeginChipRound(VQMinGameType bonusGame) {
    // The base class ends a round still running, so it comes before minGame and the payout flag
    // are reset for the new one.
    VQPokerLevel::StartGame();
    minGame = bonusGame;
    m_paidOut = false;
}

int64_t VQPokerChipLevel::GetItemPrice(VQ_MERCHANDISE_TYPE item) const {
    const BetEntry* bet = GetBet();
    // With no stake yet the price is 0, as it is for an item without a price of its own.
    if (!bet) return 0;
    switch (item) {
        case VQ_MERCHANDISE_ADD_FLIP: return bet->getItemAdd1Gold();
        case VQ_MERCHANDISE_SHUFFLE: return bet->getItemShuffleGold();
        case VQ_MERCHANDISE_FREE_CARD: return bet->getItemFreeCardGold();
        case VQ_MERCHANDISE_SHUFFLE_ALL: return bet->getItemShuffleAllGold();
        case VQ_MERCHANDISE_SPIN_AGAIN: return bet->getItemSpinAgainGold();
        default: return 0;
    }
}

bool VQPokerChipLevel::BuyItem(VQ_MERCHANDISE_TYPE item) {
    const int64_t price = GetItemPrice(item);
    if (userData->GetGold() < price) return false;
    userData->DecreaseGold(price);
    VQViewManager::GetInstance()->DeltaViewGold(-price);
    // Must follow DecreaseGold: LogUseGold adds the price back to report the gold held before the
    // purchase.
    LogUseGold(GetSpendingName(item), price);
    // Steps taken before the item can't be undone any more; only spinning again leaves the undo
    // list alone.
    if (item != VQ_MERCHANDISE_SPIN_AGAIN) ClearUndo();
    return true;
}

void VQPokerChipLevel::AfterUseItem(VQ_MERCHANDISE_TYPE item, bool used) {
    if (used) {
        VQGameRuntime::GetInstance()->GetTaskLogic()->TriggerUseItem(GetGameMode(), deskTheme, item);
    } else if (userData->GetGold() < GetItemPrice(item)) {
        // An item that went unused although there was gold enough is not reported.
        LogShortOfGold(item);
    }
}

// Unlike GetItemPrice, this needs a stake to be set for the wheel and the scratcher.
int VQPokerChipLevel::GetMinGameGroup(VQMinGameType type) const {
    if (type == VQ_MIN_GAME_WHEEL) return GetBet()->getWheelGroup();
    return type == VQ_MIN_GAME_SCRATCHER ? GetBet()->getScratcherGroup() : 0;
}

void VQPokerChipLevel::PlayBonusGame() {
    switch (minGame) {
        case VQ_MIN_GAME_WHEEL: VQViewManager::GetInstance()->ShowLottery(GetWinnings().chips); break;
        case VQ_MIN_GAME_SCRATCHER: VQViewManager::GetInstance()->ShowScratcher(GetWinnings().chips); break;
        default: AcceptMinGameMult(1);
    }
}

void VQPokerChipLevel::AcceptMinGameMult(int multiplier) {
    // exchange sets the flag and returns its former value, so a second result for the same round
    // is dropped before it can credit anything.
    if (std::exchange(m_paidOut, true)) return;
    const VQDBBatch batch;
    // A listener to the end of the round may start the next one, and the runtime then lets go of this one.
    const auto self = shared_from_this();
    // A negative multiplier counts as 0. With 500 chips won, a multiplier of 3 credits 1500; a
    // product too large for 64 bits stops at the limit instead of wrapping.
    minGameMult = std::max(multiplier, 0);
    const Winnings winnings = GetWinnings();
    const int64_t credited = SaturatingMultiply<int64_t>(winnings.chips, minGameMult);

    const bool shown = Credit(winnings, credited);
    CountForQuests(winnings, credited);
    // With no result on screen and no win, the round's end is announced from the ad's callback.
    if (!shown && !winnings.won) {
        VQGameRuntime::GetInstance()->TryShowAd(false, VQAdPlacement::kEndLevel,
                                                [](bool) { VQGameEvent(VQ_GAME_EVENT_ROUND_END_DONE).Dispatch(); });
    }
    // Comes after Credit, so the event carries the chips held after the payout, and before
    // playLevelFlag is cleared, because the event includes it.
    LogEndLevel(credited);
    KelEventManager::GetInstance()->DispatchEvent(VQLevelEndTrackingEvent(GetWinCards()));
    playLevelFlag.clear();
}

bool VQPokerChipLevel::Credit(const Winnings& winnings, int64_t credited) {
    // Judged before the multiplier: 500 chips times 0 credit nothing, but the result is still
    // shown.
    if (winnings.chips <= 0 && winnings.exp <= 0) return false;
    if (winnings.chips > 0) userData->IncreaseChips(credited);
    if (winnings.exp > 0) VQGameRuntime::GetInstance()->GetPlayerLevelLogic()->AddExp(winnings.exp);
    const bool showMultiplier = IsVegas() && GetThemeMode() != VQ_VEGAS_THEME_VEGAS;
    VQViewManager::GetInstance()->ShowSuccessLayer(winnings.chips, winnings.exp, minGameMult, showMultiplier);
    return true;
}

void VQPokerChipLevel::CountForQuests(const Winnings& winnings, int64_t credited) const {
    VQTaskLogic& quests = *VQGameRuntime::GetInstance()->GetTaskLogic();
    const VQGameMode mode = GetGameMode();
    const auto home = GetFinalPokerList();
    // The cards brought home count whether or not the round was won.
    quests.TriggerRoundCollectCard(mode, deskTheme, {home.begin(), home.end()});
    if (winnings.won && IsVegas()) quests.TriggerRoundWonChips(mode, deskTheme, credited);
    if (winnings.won && minGame != VQ_MIN_GAME_NONE) quests.TriggerMinGame(mode, deskTheme, minGame, minGameMult);
    // The stake counts for a lost Vegas round too, while the chips and the bonus game above need a
    // win.
    if (IsVegas()) quests.TriggerBet(deskTheme, GetBet()->getId());
}
