/*
 * Runs a round staked on clearing the whole desk. StartGame takes the bet and lays a deal,
 * executed steps and passing time move the score, and EndGame settles through the bonus game for a
 * cleared desk or with a plain multiplier of 1. The win rate band is not saved but looked up again
 * from the saved rate, and it later picks the odds of the bonus games. The draw count belongs to
 * the player's setting, so it is copied to the desk at the deal, after a load and in UpdateDraw.
 */
#include "Classes/Rounds/VQPokerClassicLevel.h"

#include <algorithm>

#include "Classes/Analytics/VQTrackingEvents.h"
#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Rules/VQLevelFactory.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/BrushCore/Storage/VQDBBatch.h"
#include "Classes/Tables/BetEntry.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQWinRateTable.h"
#include "libKelSDK/core/KelEventManager.h"

VQPokerClassicLevel::VQPokerClassicLevel(VQDeskSchemeType scheme) : VQPokerChipLevel(VQ_POKER_LEVEL_CLASSIC, scheme) {}

void VQPokerClassicLevel::Fields(JsonFields& field) {
    VQPokerChipLevel::Fields(field);
    if (field.IsReading()) betEntry = BetEntryClassic::create();
    field("betEntry", betEntry);
    field("score", score);
    field("winrate", winrate);
    field("scoreTime", scoreTime);
    // What follows is derived from the values just read, so writing has no use for it.
    if (!field.IsReading()) return;
    field.Expect(IsPlausibleCount(score));
    LookUpWinRateBand();
    // The setting is stored at once and the round only later, so the two may have parted.
    UpdateDraw();
}

void VQPokerClassicLevel::LookUpWinRateBand() {
    winRateEntry = VQGameRuntime::GetInstance()->GetWinRateTable()->GetEntryByRate(winrate);
}

void VQPokerClassicLevel::StartGame(std::shared_ptr<const BetEntryClassic> bet, const THEME_DATA_ENTRY_CLASSIC* theme,
                                    bool fromIcon) {
    // Has to come before the new bet is stored: a start first ends a round that is still running,
    // and that one must be settled with its own bet.
    BeginChipRound(theme->bonusGame);
    betEntry = std::move(bet);

    VQLevelFactory& factory = *VQGameRuntime::GetInstance()->GetLevelFactory();
    // Read before this round is counted below, so the round does not influence its own rate.
    winrate = factory.GetClassicPassRate();
    LookUpWinRateBand();
    // Rated for draw one, since the player may change the draw at any time.
    solvableCards = factory.GenerateBasicNewRound(false, initPokerList);
    deskLogic->LayDeal(initPokerList, setting->currentClassicDraw3);

    // Counted as a round without a stake, so that it lowers the pass rate.
    userData->IncreaseRoundCount(false, VQ_NEW_ROUND_NORMAL);
    Save();
    LogEnterLevel(fromIcon);
    KelEventManager::GetInstance()->DispatchEvent(VQLevelBeginTrackingEvent(
        "classic", nullptr, theme->themeId, 0, GetDrawCount(), userData->GetChips(), userData->GetCurrentLevel()));
}

bool VQPokerClassicLevel::EndGame() {
    const VQDBBatch batch;
    // False when the round had already ended, so a second call settles nothing.
    if (!VQPokerLevel::EndGame()) return false;
    if (IsFinished()) {
        PlayBonusGame();
    } else {
        AcceptMinGameMult(1);
    }
    return true;
}

void VQPokerClassicLevel::Update(float dt) {
    VQPokerLevel::Update(dt);
    if (!IsTimerRunning()) return;
    scoreTime += dt;
    // Exactly 10 seconds are not charged yet. One call charges at most one penalty and keeps the
    // rest: 9.9 plus 0.3 seconds costs 2 points and leaves 0.2, and a score of 1 then stops at 0.
    if (scoreTime <= kPenaltySeconds) return;
    scoreTime -= kPenaltySeconds;
    score = std::max<int64_t>(score - kPenaltyPoints, 0);
}

bool VQPokerClassicLevel::CanShowRateOnEnd() const {
    return VQPokerLevel::CanShowRateOnEnd() && IsFinished();
}

int VQPokerClassicLevel::GetDrawCount() const {
    return setting->currentClassicDraw3 ? 3 : 1;
}

void VQPokerClassicLevel::UpdateDraw() {
    // A round that is over keeps the draw it was played with.
    if (isInGame) deskLogic->isDraw3 = setting->currentClassicDraw3;
}

bool VQPokerClassicLevel::CanUseItem() const {
    return VQGameRuntime::GetInstance()->GetDynConfig()->GetCanUseItemInClassicMode();
}

int VQPokerClassicLevel::GetMinGameGroup(VQMinGameType type) const {
    const auto& runtime = VQGameRuntime::GetInstance();
    // Compares the pass rate of this moment, not the one kept from the deal. At or below the
    // configured minimum, or without a band, the groups of the base class apply.
    const bool atFloor = runtime->GetLevelFactory()->GetClassicPassRate() <= runtime->GetDynConfig()->GetMinSolvable();
    if (atFloor || !winRateEntry) return VQPokerChipLevel::GetMinGameGroup(type);
    if (type == VQ_MIN_GAME_WHEEL) return winRateEntry->wheelGroup;
    return type == VQ_MIN_GAME_SCRATCHER ? winRateEntry->scratcherGroup : 0;
}

void VQPokerClassicLevel::AfterExcuteStep(const VQPokerMoveBase& step) {
    score = AddStepScore(score, step);
}

const BetEntry* VQPokerClassicLevel::GetBet() const {
    return betEntry.get();
}

VQPokerChipLevel::Winnings VQPokerClassicLevel::GetWinnings() const {
    // All or nothing: without a cleared desk neither chips nor experience are won.
    if (!IsFinished()) return {};
    return {betEntry->getAllClearReward(), betEntry->getRewardExp(), true};
}
