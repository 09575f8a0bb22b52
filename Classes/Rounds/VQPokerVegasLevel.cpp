/*
 * Runs a round whose stake buys chips for every card on the foundations. StartGame fixes bet,
 * theme mode, draw and recycles for the whole round, and MakeDeal asks the factory for a deal from
 * the bet's card group. Each executed step recomputes the chips earned, and EndGame either opens
 * the bonus game or settles at once. The theme mode runs through all of this: it selects the card
 * group, the chips per card and whether a bonus game can follow.
 */
#include "Classes/Rounds/VQPokerVegasLevel.h"

#include "Classes/Analytics/VQTrackingEvents.h"
#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Rules/VQLevelFactory.h"
#include "Classes/BrushCore/Rules/VQSolver.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/Saturating.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/BrushCore/Storage/VQDBBatch.h"
#include "Classes/Tables/BetEntry.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "libKelSDK/core/KelEventManager.h"
#include "libKelSDK/core/KelLog.h"

VQPokerVegasLevel::VQPokerVegasLevel(VQDeskSchemeType scheme) : VQPokerChipLevel(VQ_POKER_LEVEL_VEGAS, scheme) {}

void VQPokerVegasLevel::Fields(JsonFields& field) {
    VQPokerChipLevel::Fields(field);
    if (field.IsReading()) {
        betEntry = BetEntryVegas::create();
        vegasThemeMode = VQ_VEGAS_THEME_VEGAS;
    }
    field("betEntry", betEntry);
    field("leftFlip", leftFlip);
    field("earnChip", earnChip);
    field("isDraw3", isDraw3);
    field("vegasThemeMode", vegasThemeMode);
    // The draw is fixed when the round starts and is held by both the round and its desk, so a
    // save in which the two differ is refused.
    field.Expect(IsPlausibleCount(leftFlip) && earnChip >= 0 && isDraw3 == deskLogic->isDraw3);
}

void VQPokerVegasLevel::StartGame(std::shared_ptr<const BetEntryVegas> bet, bool draw3,
                                  const THEME_DATA_ENTRY_VEGAS* theme, bool fromIcon) {
    VQ_CHECK(!bet->IsClassicMode(), "Can not start classic level");
    // Ends a round that is still running, which is settled from the bet, theme mode and chips it
    // was played with. These may only be replaced afterwards.
    BeginChipRound(theme->bonusGame);
    betEntry = std::move(bet);
    vegasThemeMode = theme->mode;
    isDraw3 = draw3;
    leftFlip = GetLimitedRecycles(draw3);
    earnChip = 0;

    // Needs the bet, theme mode and draw set above, as they choose the card group and the kind of
    // deal.
    MakeDeal();
    deskLogic->LayDeal(initPokerList, isDraw3);
    Save();
    LogEnterLevel(fromIcon);
    KelEventManager::GetInstance()->DispatchEvent(
        VQLevelBeginTrackingEvent("vegas", betEntry, theme->themeId, betEntry->getBetCount(), GetDrawCount(),
                                  userData->GetChips(), userData->GetCurrentLevel()));
}

void VQPokerVegasLevel::MakeDeal() {
    VQLevelFactory& factory = *VQGameRuntime::GetInstance()->GetLevelFactory();
    const std::string& group = IsPlainTheme() ? betEntry->getCardGroupNameNoBonus() : betEntry->getCardGroupName();
    // Beginner protection goes by the rounds before this one.
    const int target = factory.RandomSolveCardWithAdjust(group);
    userData->IncreaseRoundCount(true, VQ_NEW_ROUND_NORMAL);
    solvableCards = factory.GenInitPoker(isDraw3, target, initPokerList, false);

    KelLog("Can solve card %d", solvableCards);
    debugLog("vegas start: round %d", userData->GetNewRoundCount());
    debugLog("== grp: type %s   id %s", IsPlainTheme() ? "card_group_no_bonus" : "card_group", group.c_str());
    debugLog("== bet: %d  expect card: %d", betEntry->getId(), target);
}

bool VQPokerVegasLevel::EndGame() {
    const VQDBBatch batch;
    if (!VQPokerLevel::EndGame()) return false;
    // The bonus game needs both a win and the lucky theme. Otherwise the round is settled with a
    // multiplier of 1, even when no chips were earned.
    if (earnChip > 0 && vegasThemeMode == VQ_VEGAS_THEME_LUCKY) {
        PlayBonusGame();
    } else {
        AcceptMinGameMult(1);
    }
    return true;
}

bool VQPokerVegasLevel::CanShowRateOnEnd() const {
    // The final win must at least cover the stake: 50 chips times 2 pass for a stake of 100, 49 do
    // not. Saturating keeps a huge win from overflowing and looking like a loss.
    return VQPokerLevel::CanShowRateOnEnd() &&
           SaturatingMultiply<int64_t>(earnChip, minGameMult) >= betEntry->getBetCount();
}

VQPokerStep VQPokerVegasLevel::Undo() {
    const VQPokerStep reverse = VQPokerLevel::Undo();
    // Only the latest step can be taken back. Older ones are dropped, so a second undo in a row
    // returns an invalid step until another move is made.
    ClearUndo();
    return reverse;
}

bool VQPokerVegasLevel::AddFlipCount() {
    ++leftFlip;
    return true;
}

int64_t VQPokerVegasLevel::GetRewardChipPerCard() const {
    return IsPlainTheme() ? betEntry->getRewardChipsPerCardNoBonus() : betEntry->getRewardChipsPerCard();
}

void VQPokerVegasLevel::AfterExcuteStep(const VQPokerMoveBase&) {
    // Recomputed from the cards that are home rather than added up, so undoing a move or taking a
    // card off a foundation corrects it by itself. At 20 chips a card, 3 cards give 60, and after
    // one goes back 40.
    earnChip = SaturatingMultiply<int64_t>(GetWinCards(), GetRewardChipPerCard());
}

const BetEntry* VQPokerVegasLevel::GetBet() const {
    return betEntry.get();
}

VQPokerChipLevel::Winnings VQPokerVegasLevel::GetWinnings() const {
    if (earnChip > 0) return {earnChip, betEntry->getRewardExp(), true};
    // A round without chips may still give experience, if the configuration says so, but it does
    // not count as won.
    const bool consoled = VQGameRuntime::GetInstance()->GetDynConfig()->GetAddExpEvenNoWin();
    return {0, consoled ? betEntry->getRewardExp() : 0, false};
}
