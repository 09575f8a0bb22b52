// Plain Klondike without chips or items, scored the standard or the Vegas way as the settings say.
#pragma once

#include "Classes/Rounds/VQPokerLevel.h"

class VQPokerBasicLevel : public VQPokerLevel {
public:
    explicit VQPokerBasicLevel(VQDeskSchemeType scheme);

    void Fields(JsonFields& field) override;

    void StartGame() override;
    // The same deal again, under the rules it was dealt with.
    void Replay() override;
    // A deal that the hints clear, with the standard score.
    void WinningDeal() override;
    // Enters the round in the player's records and statistics.
    bool EndGame() override;
    bool CanShowRateOnEnd() const override;

    bool CanFlipCard() const override { return !vegas || leftFlip > 0; }
    bool CanAutoComplete() const override { return deskLogic->CanAutoComplete(vegas); }
    int GetDrawCount() const override { return draw3 ? 3 : 1; }
    void UpdateDraw() override;

    // The score to show while playing.
    int64_t GetScore() const;
    // The score fixed by EndGame, time bonus included.
    int64_t GetFinalScore() const { return finalScore; }
    int GetVegasScore() const;
    // The standard score, less the time penalty in timer mode.
    int GetClassicScore() const;

    bool vegas = false;  // Vegas scoring and its limit on recycles; for others to read only

protected:
    void AfterFlipCard() override { --leftFlip; }
    void UndoFlip() override { ++leftFlip; }
    void AfterExcuteStep(const VQPokerMoveBase& step) override;

private:
    void LayFirstDeal();
    void RecordVegasResult();
    void RecordStandardResult();
    void LogEndLevel() const;

    int64_t score = 0;
    int leftFlip = 0;
    bool draw3 = false;
    int solvableCards = 0;
    int finalScore = 0;
};
