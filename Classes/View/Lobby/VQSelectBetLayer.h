// Chooses the stake of a Vegas round, and whether it draws one card or three.
#pragma once

#include "Classes/View/Lobby/VQBetScreen.h"

class VQSelectBetLayer : public VQBetScreen {
public:
    VQSelectBetLayer() : VQBetScreen(true) {}

    void SetFlip(bool draw3);
    void AutoTest() override;

private:
    void Bind(VQBindings& bind) override;
    void onEnter() override;
    void StartGame(const BetEntry& stake) override;

    bool m_draw3 = false;
    engine::Handle<engine::Node> m_pTick1;
    engine::Handle<engine::Node> m_pTick3;
};
