// A stake on clearing the whole desk, with the standard score, which falls as time passes.
#pragma once

#include "Classes/Rounds/VQPokerChipLevel.h"

class BetEntryClassic;
struct THEME_DATA_ENTRY_CLASSIC;
struct WINRATE_TABLE_ENTRY;

class VQPokerClassicLevel : public VQPokerChipLevel {
public:
    explicit VQPokerClassicLevel(VQDeskSchemeType scheme);

    void Fields(JsonFields& field) override;

    using VQPokerLevel::StartGame;
    // The caller has taken the stake. `fromIcon` only tells analytics where the player came from.
    virtual void StartGame(std::shared_ptr<const BetEntryClassic> bet, const THEME_DATA_ENTRY_CLASSIC* theme,
                           bool fromIcon);
    bool EndGame() override;
    void Update(float dt) override;
    bool CanShowRateOnEnd() const override;

    bool CanAutoComplete() const override { return deskLogic->CanAutoComplete(false); }
    int GetDrawCount() const override;
    void UpdateDraw() override;
    bool CanUseItem() const override;
    int GetMinGameGroup(VQMinGameType type) const override;

    int64_t GetScore() const { return score; }

    std::shared_ptr<const BetEntryClassic> betEntry;  // for others to read only

protected:
    void AfterExcuteStep(const VQPokerMoveBase& step) override;
    const BetEntry* GetBet() const override;
    Winnings GetWinnings() const override;
    VQVegasThemeType GetThemeMode() const override { return VQ_VEGAS_THEME_LUCKY; }

private:
    void LookUpWinRateBand();

    int64_t score = 0;
    float scoreTime = 0;  // seconds not yet charged to the score
    int winrate = 0;      // the pass rate, in percent, that the deal was made with
    std::shared_ptr<const WINRATE_TABLE_ENTRY> winRateEntry;
};
