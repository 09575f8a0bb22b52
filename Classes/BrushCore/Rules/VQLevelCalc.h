// Deals and solves sample rounds outside play, for whoever tunes the tables.
#pragma once

#include <memory>
#include <string>

#include "Classes/BrushCore/Rules/VQDeskLogic.h"

class BetEntry;

class VQLevelCalc {
public:
    // Draws a target and both multipliers for the stake, into the round text.
    void NewLevelRound(const std::shared_ptr<const BetEntry>& bet, bool /*draw3*/);
    // Solves a basic deal made at a pass rate of one in five.
    void NewClassicRound(bool draw3);
    // Solves a deal of the default card group with a Vegas round's recycles.
    void NewShuffledRound(bool draw3);
    // Logs for 10,000 classic rounds which cards came home, then how many of the deals were meant to be cleared.
    void CalcClassic();

    const VQDeskLogic& GetDesk() const { return solverDesk; }
    int GetLastSolvableCards() const { return lastSolvableCards; }
    const std::string& GetLastRoundText() const { return lastRoundText; }

private:
    std::string MarkCardsHome() const;

    VQDeskLogic solverDesk;
    int lastSolvableCards = 0;
    std::string lastRoundText;
};
