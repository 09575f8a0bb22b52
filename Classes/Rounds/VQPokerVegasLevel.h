// A stake against chips for every card brought home, with few recycles and an undo of one step.
#pragma once

#include "Classes/Rounds/VQPokerChipLevel.h"

class BetEntryVegas;
struct THEME_DATA_ENTRY_VEGAS;

class VQPokerVegasLevel : public VQPokerChipLevel {
public:
    explicit VQPokerVegasLevel(VQDeskSchemeType scheme);

    void Fields(JsonFields& field) override;

    using VQPokerLevel::StartGame;
    // The caller has taken the stake. `fromIcon` only tells analytics where the player came from.
    void StartGame(std::shared_ptr<const BetEntryVegas> bet, bool draw3, const THEME_DATA_ENTRY_VEGAS* theme,
                   bool fromIcon);
    bool EndGame() override;
    bool CanShowRateOnEnd() const override;

    VQPokerStep Undo() override;
    bool CanFlipCard() const override { return leftFlip > 0; }
    bool CanAutoComplete() const override { return deskLogic->CanAutoComplete(true); }
    int GetDrawCount() const override { return isDraw3 ? 3 : 1; }
    bool GetIsDraw3() const override { return isDraw3; }

    bool CanUseItem() const override { return true; }
    // Buying only takes the gold; AddFlipCount grants the recycle.
    bool BuyAddFlip() { return BuyItem(VQ_MERCHANDISE_ADD_FLIP); }
    bool AddFlipCount();

    int GetLeftFlip() const { return leftFlip; }
    int64_t GetRewardChipPerCard() const;
    int64_t GetEarnChips() const { return earnChip; }

    std::shared_ptr<const BetEntryVegas> betEntry;  // for others to read only

protected:
    void AfterFlipCard() override { --leftFlip; }
    void UndoFlip() override { ++leftFlip; }
    void AfterExcuteStep(const VQPokerMoveBase& step) override;
    const BetEntry* GetBet() const override;
    Winnings GetWinnings() const override;
    VQVegasThemeType GetThemeMode() const override { return vegasThemeMode; }

private:
    bool IsPlainTheme() const { return vegasThemeMode == VQ_VEGAS_THEME_VEGAS; }
    void MakeDeal();

    VQVegasThemeType vegasThemeMode = VQ_VEGAS_THEME_LUCKY;
    int64_t earnChip = 0;
    bool isDraw3 = false;
    int leftFlip = 0;
};
