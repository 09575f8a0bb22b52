/*
 * Finds a deal for a wanted number of solvable cards by shuffling and solving on a desk of its
 * own. GenInitPoker is the core: the other generators choose a target and a recycle limit and hand
 * over to it. Its trials feed two caches, one for each draw mode, which live as long as the
 * factory. Every trial reuses the one desk, so a search overwrites whatever lay there.
 */
#include "Classes/BrushCore/Rules/VQLevelFactory.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/BrushCore/Rules/VQPokerDataPro.h"
#include "Classes/BrushCore/Rules/VQRandom.h"
#include "Classes/BrushCore/Rules/VQSolver.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "libKelSDK/core/KelLog.h"

namespace {

constexpr int kTrials = 70;
constexpr int kWinningTrials = 200;
constexpr int kWinningRecycles = 30;
constexpr int kLowestLosingTarget = 22;

}  // namespace

bool VQLevelFactory::Init(std::shared_ptr<VQCardFactoryTable> cardTable, std::shared_ptr<VQBetListVegasTable> betTable,
                          std::shared_ptr<VQUserData> profile, std::shared_ptr<VQDynConfig> config) {
    cardFactoryTable = std::move(cardTable);
    betListVegasTable = std::move(betTable);
    userData = std::move(profile);
    dynConfig = std::move(config);
    // The pointer is copied once, so a table that the runtime replaces later is not seen here.
    wheelTable = VQGameRuntime::GetInstance()->GetWheelTable();
    scratcherTable = VQGameRuntime::GetInstance()->GetScratcherTable();
    return true;
}

int VQLevelFactory::RunTrial(bool draw3, int recycles, VQDeal& deal) {
    LayShuffledDeal(solverDesk, draw3, deal);
    return SolveDesk(solverDesk, recycles);
}

int VQLevelFactory::GenInitPoker(bool draw3, int target, VQDeal& deal, bool moreRecycles, bool) {
    target = std::clamp(target, 0, kCardCount);
    DealCache& cache = draw3 ? draw3DealCache : draw1DealCache;
    if (!cache[target].empty()) {
        deal = cache[target];
        // Emptying the slot hands a cached deal out once; left in place, it would come back for
        // every later request with this target.
        cache[target].clear();
        return target;
    }

    const int recycles = moreRecycles ? kMoreRecycles : GetLimitedRecycles(draw3);
    for (int trial = 0; trial < kTrials; ++trial) {
        const int count = RunTrial(draw3, recycles, deal);
        if (count == target) {
            KelLog("*** found");
            return target;
        }
        // A miss is kept for later: if 52 is wanted and a trial brings 37 home, the deal fills
        // slot 37 unless one is waiting there.
        if (cache[count].empty()) cache[count] = deal;
    }
    KelLog("*** have not found ,use table data");
    deal = VQPokerDataPro::getInstance()->getPokerData(draw3, target);
    return target;
}

int VQLevelFactory::GenerateBasicNewRoundWithPassRate(bool draw3, float passRate, VQDeal& deal) {
    // The factor scales lrand48(), which gives 0 to 2^31 - 1, to a fraction from 0 up to 1, so a
    // rate of 0 never passes.
    const bool passes = static_cast<float>(static_cast<double>(lrand48()) * 0x1p-31) < passRate;
    const int target = passes ? kCardCount : random(kLowestLosingTarget, kCardCount - 1);
    return GenInitPoker(draw3, target, deal, true, !passes);
}

int VQLevelFactory::GenerateBasicNewRound(bool draw3, VQDeal& deal) {
    return GenerateBasicNewRoundWithPassRate(draw3, static_cast<float>(GetClassicPassRate()) / 100, deal);
}

bool VQLevelFactory::GenerateBasicNewWinningRound(bool draw3, VQDeal& deal) {
    for (int trial = 0; trial < kWinningTrials; ++trial) {
        if (RunTrial(draw3, kWinningRecycles, deal) == kCardCount) return true;
    }
    // After 200 failures with 30 recycles, the target 52 is asked for, which tries the cache, 70
    // more trials and then the prepared deals.
    GenInitPoker(draw3, kCardCount, deal, true);
    return true;
}

int VQLevelFactory::GenInitPokerWithMod(VQGameMode mode, VQPokerList& layout) {
    const auto& level = VQGameRuntime::GetInstance()->GetCurrentLevel();
    const bool classic = mode == VQ_GAME_MODE_CLASSIC;
    if (!level || (!classic && mode != VQ_GAME_MODE_VEGAS)) return 0;

    const bool draw3 = !classic && level->GetIsDraw3();
    VQDeal deal;
    const int target = GenInitPoker(draw3, level->getSolvableCards(), deal, classic);
    // The search leaves its desk played out, or never touches it on a cache hit, so the chosen
    // deal must be laid afresh before its layout is read.
    solverDesk.LayDeal(deal, draw3);
    const VQPokerList laid = solverDesk.GetLayout();
    layout.insert(layout.end(), laid.begin(), laid.end());
    return target;
}
