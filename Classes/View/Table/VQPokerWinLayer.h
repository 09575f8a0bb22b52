// The result of a round played for chips: the chips and experience won, and the bonus game's multiplier.
#pragma once

#include "Classes/View/Table/VQResultLayer.h"

class VQPokerWinLayer : public VQResultLayer {
public:
    // It hears the back key, which leaves it open: the round's chips are handed over by its buttons alone.
    VQPokerWinLayer() : VQResultLayer(kPortraitBanner | kLandscapeBanner) { setBackKeyEnabled(true); }

    void InitUI(std::int64_t base, int exp, int multiplier, bool withMultiplier);

private:
    void Bind(VQBindings& bind) override;
    void OnClose() { CloseMe(); }
    void CloseLayer() override;

    engine::Handle<VQLabel> m_pChipNum;
    engine::Handle<VQLabel> m_pExpNum;
    engine::Handle<VQLabel> m_pBaseWon;
    engine::Handle<VQLabel> m_pMultipler;
    engine::Handle<engine::Node> m_pChipNode;
    engine::Handle<engine::Node> m_pExpNode;
    engine::Handle<engine::Node> m_pCoinsNode;
    engine::Handle<engine::Node> m_pMultyNode;
    std::int64_t m_total = 0;
};
