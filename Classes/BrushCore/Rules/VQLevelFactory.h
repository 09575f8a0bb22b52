// Makes the deals of new rounds, decides how generous they are, and draws the multipliers of the bonus games.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "Classes/BrushCore/Rules/VQDeskLogic.h"
#include "Classes/Tables/VQGameTypes.h"

class BetEntry;
class BetEntryVegas;
class VQBetListVegasTable;
class VQCardFactoryTable;
class VQDynConfig;
class VQScratcherTable;
class VQUserData;
class VQWheelTable;
struct SCRATCHER_ENTRY;
struct WHEEL_TABLE_ENTRY;

// How much a beginner is still protected from bad deals and low multipliers.
enum VQAdjustState : int {
    VQ_ADJUST_FULL = 0,
    VQ_ADJUST_PARTIAL = 1,
    VQ_ADJUST_NONE = 2,
};

// A deal is asked for by a target: the number of cards that the hints bring home (see VQSolver.h).
class VQLevelFactory {
public:
    // The wheel's and the scratch card's tables are taken from the runtime.
    bool Init(std::shared_ptr<VQCardFactoryTable> cardTable, std::shared_ptr<VQBetListVegasTable> betTable,
              std::shared_ptr<VQUserData> profile, std::shared_ptr<VQDynConfig> config);

    // Deals (VQLevelFactory.cpp). Each always delivers one, and those that return a number return the target.

    // From the cache, else from trial shuffles, else from the prepared tables. The target is clamped to 0..52.
    int GenInitPoker(bool draw3, int target, VQDeal& deal, bool moreRecycles, bool /*meantToFail*/ = false);
    // A deal that can be cleared with the probability `passRate`, else one that stops between 22 and 51 cards.
    int GenerateBasicNewRoundWithPassRate(bool draw3, float passRate, VQDeal& deal);
    int GenerateBasicNewRound(bool draw3, VQDeal& deal);
    bool GenerateBasicNewWinningRound(bool draw3, VQDeal& deal);
    // Appends the layout of a deal as generous as the current round's, for VQPokerLevel::ReShuffleByItem.
    // Appends nothing when `mode` is neither the classic nor the Vegas mode.
    int GenInitPokerWithMod(VQGameMode mode, VQPokerList& layout);

    // Targets (VQLevelFactoryOdds.cpp)

    // The chance, in percent, that the next basic or classic deal can be cleared. It falls as the player plays on.
    int GetClassicPassRate() const;
    // Notes in the profile when the player's chips have outgrown full protection.
    VQAdjustState GetCurrentAdjustState() const;
    // A target from `low` to `high` by the weights of the card group.
    int RandomSolveCard(const std::string& group, int low, int high) const;
    int RandomSolveCardWithAdjust(const std::string& group) const;
    // How many times the stake an early round should pay; 0 for a round left to chance.
    float GenProfitPower(const std::shared_ptr<const BetEntry>& bet) const;
    // A target raised until it pays that much, given the multiplier `factor` of its bonus game.
    int RandomSolveCardWithProfit(const std::shared_ptr<const BetEntryVegas>& bet, float factor) const;

    // Multipliers (VQLevelFactoryOdds.cpp). A draw is the table's own row, never null; a missing group is group 1.

    // The first `skip` rows of the group are left out, but never its last.
    std::shared_ptr<const WHEEL_TABLE_ENTRY> RandomWheel(int group, int skip) const;
    std::shared_ptr<const WHEEL_TABLE_ENTRY> RandomWheelWithAdjust(int group) const;
    std::shared_ptr<const SCRATCHER_ENTRY> RandomScratcher(int group, int skip) const;
    std::shared_ptr<const SCRATCHER_ENTRY> RandomScratcherWithAdjust(int group) const;
    int GetScratcherMaxMult(int group) const;

private:
    // By solvable cards: a deal that an earlier search came across, or nothing.
    using DealCache = std::array<VQDeal, kCardCount + 1>;

    int RunTrial(bool draw3, int recycles, VQDeal& deal);
    int GetProtectedRows() const;

    VQDeskLogic solverDesk;
    DealCache draw1DealCache;
    DealCache draw3DealCache;
    std::shared_ptr<VQCardFactoryTable> cardFactoryTable;
    std::shared_ptr<VQBetListVegasTable> betListVegasTable;
    std::shared_ptr<VQWheelTable> wheelTable;
    std::shared_ptr<VQScratcherTable> scratcherTable;
    std::shared_ptr<VQUserData> userData;
    std::shared_ptr<VQDynConfig> dynConfig;
};
