/*
 * Makes sample rounds with the runtime's level factory and keeps the outcome of the last one for
 * the getters. Deals are laid on one shared desk and played there by SolveDesk, so each new deal
 * replaces the one before. CalcClassic repeats the classic round and has to read the foundations
 * before the next run lays its deal.
 */
#include "Classes/BrushCore/Rules/VQLevelCalc.h"

#include "Classes/BrushCore/Rules/VQLevelFactory.h"
#include "Classes/BrushCore/Rules/VQSolver.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Tables/BetEntry.h"
#include "Classes/Tables/VQCardFactoryTable.h"
#include "Classes/Tables/VQScratcherTable.h"
#include "Classes/Tables/VQWheelTable.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelString.h"

namespace {

constexpr float kSamplePassRate = 0.2f;
constexpr int kSampleRuns = 10000;

VQLevelFactory& Factory() {
    return *VQGameRuntime::GetInstance()->GetLevelFactory();
}

int DrawDefaultTarget() {
    return Factory().RandomSolveCard(VQCardFactoryTable::kDefaultGroup, 0, kCardCount);
}

}  // namespace

void VQLevelCalc::NewLevelRound(const std::shared_ptr<const BetEntry>& bet, bool) {
    const int target = DrawDefaultTarget();
    const int wheel = Factory().RandomWheel(bet->getWheelGroup(), 0)->multiplier;
    const int scratcher = Factory().RandomScratcher(bet->getScratcherGroup(), 0)->multiplier;
    lastRoundText = FormatStr("%d\t%d\t%d", target, wheel, scratcher);
}

void VQLevelCalc::NewClassicRound(bool draw3) {
    VQDeal deal;
    // The factory returns the target it was asked for, so this is the intended count. The result
    // of the solve below is dropped and only its desk is used.
    lastSolvableCards = Factory().GenerateBasicNewRoundWithPassRate(draw3, kSamplePassRate, deal);
    solverDesk.LayDeal(deal, draw3);
    SolveDesk(solverDesk, kMoreRecycles);
}

void VQLevelCalc::NewShuffledRound(bool draw3) {
    VQDeal deal;
    Factory().GenInitPoker(draw3, DrawDefaultTarget(), deal, false);
    solverDesk.LayDeal(deal, draw3);
    // Unlike the classic round, this stores what the solver brought home, not the target that was
    // drawn.
    lastSolvableCards = SolveDesk(solverDesk, GetLimitedRecycles(draw3));
}

void VQLevelCalc::CalcClassic() {
    int clearable = 0;
    for (int run = 1; run <= kSampleRuns; ++run) {
        NewClassicRound(false);
        KelLog("%s", (FormatStr("%d\t", run) + MarkCardsHome()).c_str());
        // At a pass rate of 0.2, about 2,000 of the 10,000 runs have the target 52.
        if (lastSolvableCards == kCardCount) ++clearable;
    }
    KelLog("%d", clearable);
}

std::string VQLevelCalc::MarkCardsHome() const {
    std::array<bool, kCardCount> home{};
    for (const auto pile : kFoundationPiles) {
        for (const VQPokerCard& card : solverDesk.pokerLists[pile]) home[card.GetIndex()] = true;
    }
    std::string marks;
    for (const bool mark : home) marks += FormatStr("\t%d", mark);
    return marks;
}
