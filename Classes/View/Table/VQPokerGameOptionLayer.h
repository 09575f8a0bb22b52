// The basic table's game menu: a new deal, the same one again, a winning deal, or the statistics.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"

class VQBasicGameLayer;

class VQPokerGameOptionLayer : public VQCCBDialog {
public:
    VQPokerGameOptionLayer() : VQCCBDialog(kPortraitBanner | kLandscapeBanner) {}

    void AfterCreate() override;

private:
    void Bind(VQBindings& bind) override;
    void TapStartNewGame(engine::Button& sender);
    void TapReplayThisGame(engine::Button& sender);
    void TapWinningDeal(engine::Button& sender);
    void Statistics(engine::Button& sender);
    void TapDone();
    void CloseAndDeal(void (VQBasicGameLayer::*deal)());

    engine::Handle<engine::Button> m_pWinDealButton;
    engine::Handle<engine::Button> m_pNoWinDealButton;  // covers the other under Vegas scoring, to say why
};
