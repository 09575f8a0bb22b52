/*
 * Plays shuffled deals by the hints on one desk until a deal meets the request, with no limit on
 * the number of shuffles.
 */
#include "Classes/BrushCore/Rules/VQLevelManager.h"

#include "Classes/BrushCore/Rules/VQSolver.h"

namespace {

// Draws and recycles together.
constexpr int kMaxStockSteps = 61;

}  // namespace

std::shared_ptr<VQLevelManager> VQLevelManager::Create() {
    return std::make_shared<VQLevelManager>();
}

std::shared_ptr<VQLevelManager> VQLevelManager::GetInstance() {
    static const auto instance = Create();
    return instance;
}

VQDeal VQLevelManager::GenerateRound(int stepBound, bool finished, bool draw3) {
    VQDeal deal;
    for (;;) {
        LayShuffledDeal(solverDesk, draw3, deal);
        // PlayDesk must run first, as IsFinished judges the desk it leaves. A bound of 0 or less
        // accepts the first deal.
        if (PlayDesk() >= stepBound || solverDesk.IsFinished() == finished) return deal;
    }
}

// Returns the number of steps played.
int VQLevelManager::PlayDesk() {
    int steps = 0;
    // Only stock steps are limited; otherwise a play that keeps turning the stock over would not
    // end.
    for (int stockSteps = 0; stockSteps < kMaxStockSteps; ++steps) {
        VQPokerStep step = solverDesk.GetHintStep();
        if (!step.IsValid()) break;
        solverDesk.ExecuteStep(step);
        if (step.IsDraw() || step.IsRecycle()) ++stockSteps;
    }
    return steps;
}
