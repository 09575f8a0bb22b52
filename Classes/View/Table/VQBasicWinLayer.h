// The result of a basic round: its time, score and moves, and the way to the next deal.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"

class VQBasicWinLayer : public VQCCBDialog {
public:
    VQBasicWinLayer() : VQCCBDialog(kRemoveOnDisappear | kPortraitBanner | kLandscapeBanner) {}

    void InitUI(bool vegasScore, int seconds, int score, int moves);
    void AutoTest() override;

private:
    void Bind(VQBindings& bind) override;
    void TapScore();
    void TapNewGame();

    engine::Handle<VQLabel> m_labelTime;
    engine::Handle<VQLabel> m_labelScore;
    engine::Handle<VQLabel> m_labelMove;
};
