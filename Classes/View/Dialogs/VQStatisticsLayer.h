// Totals and averages of the player's basic games, and their reset.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQLabel.h"

class VQStatisticsLayer : public VQCCBDialog {
public:
    VQStatisticsLayer() : VQCCBDialog(kPortraitBanner) {}

    // Writes through the label handles without checking them, so it may run only after the members
    // have been bound.
    void UpdateUI();

private:
    void Bind(VQBindings& bind) override;
    // Refreshing on entry, not on creation, picks up games that were finished since the dialog was
    // built.
    void onEnter() override { UpdateUI(); }
    void onReset();
    void TapDone() { RemoveFromParentAndCache(); }

    engine::Handle<VQLabel> m_pTotalScore;
    engine::Handle<VQLabel> m_pGamesPlayed;
    engine::Handle<VQLabel> m_pGamesWon;
    engine::Handle<VQLabel> m_pWinRate;
    engine::Handle<VQLabel> m_pTotalTime;
    engine::Handle<VQLabel> m_pTotalMoves;
    engine::Handle<VQLabel> m_pAverageTime;
    engine::Handle<VQLabel> m_pAverageMoves;
};
