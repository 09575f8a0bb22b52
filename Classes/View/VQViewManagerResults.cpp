// The navigator's operations for the results of a round.

#include "Classes/View/Table/VQBasicWinLayer.h"
#include "Classes/View/Table/VQPokerWinLayer.h"
#include "Classes/View/Table/VQScratcherWinLayer.h"
#include "Classes/View/VQViewManager.h"

void VQViewManager::ShowSuccessLayer(std::int64_t baseChips, int exp, int multiplier, bool withMultiplier) {
    // The new dialog is kept because it is needed twice: it is filled first and animated after
    // that.
    const auto result = VQCCBDialog::Push<VQPokerWinLayer>("YouWin.ccbi");
    result->InitUI(baseChips, exp, multiplier, withMultiplier);
    // The base amount alone picks the timeline: 1 or more plays "Has Chips", 0 or less "No Chips".
    // Neither the multiplier nor the experience has a say.
    result->PlayAnimation(baseChips > 0 ? "Has Chips" : "No Chips");
}

void VQViewManager::ShowBasicWinLayer(bool vegas, int seconds, int score, int moves) {
    VQCCBDialog::Push<VQBasicWinLayer>("WinLayer.ccbi")->InitUI(vegas, seconds, score, moves);
}

void VQViewManager::ShowScratcherWin(std::int64_t baseChips, int exp, int multiplier) {
    VQCCBDialog::Push<VQScratcherWinLayer>("bonusgame/LuckyScratcher/lucky_win.ccbi")
        ->InitUI(static_cast<int>(baseChips), exp, multiplier);
}
