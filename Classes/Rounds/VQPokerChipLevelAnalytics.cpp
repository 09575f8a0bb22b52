// What chip rounds report. A classic round fills fewer fields than a Vegas round, as the server expects.

#include "Classes/Analytics/VQAppEvents.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/Saturating.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/Rounds/VQPokerChipLevel.h"
#include "Classes/Tables/BetEntry.h"

// The names go into the events' mode field, so changing one splits the figures for that theme. An
// unlisted value gives "Undefined".
std::string getVegasThemeModeName(VQVegasThemeType mode) {
    switch (mode) {
        case VQ_VEGAS_THEME_VEGAS: return "Vegas";
        case VQ_VEGAS_THEME_LUCKY: return "Lucky";
        default: return "Undefined";
    }
}

void VQPokerChipLevel::LogEnterLevel(bool fromIcon) const {
    // The stake must be set before this call, as GetBet is dereferenced. A classic round reports a
    // draw count of 0.
    VQEnterLevelAppEvent event(deskTheme, GetBet()->getBetCount(), IsVegas() ? GetDrawCount() : 0, userData->GetChips(),
                               playLevelFlag, fromIcon ? "icon" : "home");
    event.roundCount = userData->GetNewRoundCount();
    event.mode = getVegasThemeModeName(GetThemeMode());
    VQGameRuntime::GetInstance()->LogEvent(event);
}

void VQPokerChipLevel::LogUseGold(std::string item, int64_t gold) const {
    // The gold has already been taken, so the price is added back: 30 left after paying 20 is
    // reported as 50. The sum stops at the type's limit instead of overflowing.
    VQUseGoldAppEvent event(std::move(item), gold, SaturatingAdd(userData->GetGold(), gold), playLevelFlag);
    event.score = GetWinCards();
    event.roundCount = userData->GetNewRoundCount();
    event.playerLevel = userData->GetCurrentLevel();
    event.boughtChips = userData->GetBoughtChips();
    event.boughtGold = userData->GetBoughtGold();
    event.themeEnum = deskTheme;
    event.classic = !IsVegas();
    event.mode = getVegasThemeModeName(GetThemeMode());
    // Classic rounds leave these three fields at the event's own defaults.
    if (IsVegas()) {
        event.solvableCards = solvableCards;
        event.practise = GetBet()->IsPractiseMode();
        event.bet = GetBet()->getBetCount();
    }
    VQGameRuntime::GetInstance()->LogEvent(event);
}

// AfterUseItem calls this when an item went unused and the gold is below its price. Nothing has
// been paid, so the gold is reported as it stands.
void VQPokerChipLevel::LogShortOfGold(VQ_MERCHANDISE_TYPE item) const {
    const auto& runtime = VQGameRuntime::GetInstance();
    VQGoldBlockEvent event(GetItemEventName(item), static_cast<int>(GetItemPrice(item)), userData->GetChips(),
                           userData->GetGold());
    event.theme = deskTheme;
    // Vegas rounds report the count of bet rounds here, whereas the other events in these
    // functions use the count of new rounds.
    event.roundCount = IsVegas() ? userData->GetBetRoundCount() : userData->GetNewRoundCount();
    event.boughtChips = userData->GetBoughtChips();
    event.boughtGold = userData->GetBoughtGold();
    event.isPaid = userData->GetIsPaid();
    event.isRVReady = runtime->GetRewardedVideoLogic()->CanSee();
    runtime->LogEvent(event);
}

// Expects the payout to be done: the chips are read after crediting, and minGameMult is the
// multiplier already applied.
void VQPokerChipLevel::LogEndLevel(int64_t credited) const {
    const BetEntry& bet = *GetBet();
    VQEndLevelAppEvent event(deskTheme, bet.getBetCount(), GetDrawCount(), userData->GetChips(), playLevelFlag);
    event.roundCount = userData->GetNewRoundCount();
    event.mode = getVegasThemeModeName(GetThemeMode());
    event.rewards = credited;
    event.jackpot = minGameMult;
    // rewards and jackpot are set before updateFinalRewards, which can only work from what the
    // event holds by then.
    event.updateFinalRewards();
    event.score = GetWinCards();
    // A classic round gives its cards won in place of a solvable count.
    event.solvableCards = IsVegas() ? solvableCards : GetWinCards();
    event.playerLevel = userData->GetCurrentLevel();
    // A Vegas round played on a classic-mode stake is marked classic as well.
    event.classic = !IsVegas() || bet.IsClassicMode();
    event.practise = IsVegas() && bet.IsPractiseMode();
    // An unknown orientation is reported as not landscape.
    event.landscape = VQPlatformUtil::GetDeviceOriention() == VQ_DEVICE_ORIENTATION_LANDSCAPE;
    event.playTime = static_cast<float>(GetTime());
    VQGameRuntime::GetInstance()->LogEvent(event);
}
