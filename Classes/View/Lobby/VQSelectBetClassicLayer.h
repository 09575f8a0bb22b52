// Chooses the stake of a classic round.
#pragma once

#include "Classes/View/Lobby/VQBetScreen.h"

class VQSelectBetClassicLayer : public VQBetScreen {
public:
    VQSelectBetClassicLayer() : VQBetScreen(false) {}

private:
    void StartGame(const BetEntry& stake) override;
};
