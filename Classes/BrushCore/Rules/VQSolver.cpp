#include "Classes/BrushCore/Rules/VQSolver.h"

int SolveDesk(VQDeskLogic& desk, int recycles, std::vector<VQPokerStep>* played) {
    // A finished desk has no hint, so it needs no test of its own.
    for (VQPokerStep step = desk.GetHintStep(); step.IsValid();) {
        if (step.IsRecycle() && recycles-- <= 0) break;
        desk.ExecuteStep(step);
        if (played) played->push_back(step);
        // Most steps of a blocked deal go round the stock.
        step = step.IsDraw() || step.IsRecycle() ? desk.GetHintStepAfterStockStep() : desk.GetHintStep();
    }
    return desk.GetCompleteCardCount();
}

void LayShuffledDeal(VQDeskLogic& desk, bool draw3, VQDeal& deal) {
    desk.isDraw3 = draw3;
    desk.ClearDesk();
    desk.ShufflePokers();
    deal = desk.pokerLists[VQ_POKER_LIST_CLOSE];
    desk.PutInitPokersToDesk();
}
