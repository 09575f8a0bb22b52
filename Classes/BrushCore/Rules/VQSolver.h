// Plays a desk out by its hints: the measure of how generous a deal is.
#pragma once

#include <vector>

#include "Classes/BrushCore/Rules/VQDeskLogic.h"

// The recycles that a round with a stake on every card allows, and that the prepared deals are rated with.
constexpr int GetLimitedRecycles(bool draw3) {
    return draw3 ? 2 : 0;
}

// Stands in for unlimited recycles when a deal is rated.
constexpr int kMoreRecycles = 15;

// Plays hints until the desk is finished, there is no move, or the hint is a recycle beyond the allowance.
// Returns the number of cards then home, the deal's solvable cards. The steps are appended to `played` if given.
int SolveDesk(VQDeskLogic& desk, int recycles, std::vector<VQPokerStep>* played = nullptr);

// Lays a freshly shuffled deal on `desk` and copies it to `deal`. Allocates nothing once `deal` has held one.
void LayShuffledDeal(VQDeskLogic& desk, bool draw3, VQDeal& deal);
