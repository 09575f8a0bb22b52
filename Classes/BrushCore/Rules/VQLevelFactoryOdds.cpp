// The generator's draws: the targets of deals and the multipliers of bonus games, both kinder to beginners.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Rules/VQLevelFactory.h"
#include "Classes/BrushCore/Rules/VQRandom.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/Tables/VQBetListVegasTable.h"
#include "Classes/Tables/VQCardFactoryTable.h"
#include "Classes/Tables/VQScratcherTable.h"
#include "Classes/Tables/VQWheelTable.h"
#include "libKelSDK/core/KelLog.h"

namespace {

constexpr int kLowestStakeId = 1;
constexpr int kLastRescuedStakeId = 2;

// An index drawn by its weight; nothing when the weights sum to 0 or less.
std::optional<int> DrawWeighted(const std::vector<int>& weights) {
    const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
    if (total <= 0) return std::nullopt;
    // With weights 2, 0, 3 and a rest of 2, the first leaves 0, the second leaves 0 and the third
    // makes it negative, so index 2 is drawn. A weight of 0 is never drawn, and as the rest starts
    // below the total, the walk ends inside the list.
    int64_t rest = lrand48() % total;
    int index = 0;
    while ((rest -= weights[index]) >= 0) ++index;
    return index;
}

template <class Table>
typename Table::Rows FindGroup(const Table& table, const char* game, int group) {
    auto rows = table.GetGroupFactors(group);
    if (!rows.empty()) return rows;
    KelLog("Can't find %s group %d, so use group 1", game, group);
    rows = table.GetGroupFactors(Table::kFallbackGroup);
    // DrawRow relies on at least one row, both for its clamp and for falling back on the last one.
    VQ_CHECK(!rows.empty(), "No %s data!", game);
    return rows;
}

template <class Row>
Row DrawRow(const std::vector<Row>& rows, int skip) {
    const int count = static_cast<int>(rows.size());
    std::vector<int> weights(count);
    // Skipped rows keep the weight 0, so indices still match the table: of 4 rows, a skip of 2
    // leaves rows 2 and 3, and a skip of 9 leaves row 3.
    for (int i = std::clamp(skip, 0, count - 1); i < count; ++i) weights[i] = rows[i]->scale;
    return rows[DrawWeighted(weights).value_or(count - 1)];
}

// The server may tune the terms of a rate to anything, and a float beyond an int's range has no conversion.
int ToInt(float value) {
    // Kept below 2^31 - 1, because that limit is not a float value and would round up to 2^31,
    // which no int holds.
    constexpr float kLimit = 2e9f;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

float RandomTenths(int low, int high) {
    return static_cast<float>(random(low, high)) / 10;
}

}  // namespace

int VQLevelFactory::GetClassicPassRate() const {
    const int64_t counted = int64_t{userData->GetNewRoundCount()} - userData->GetBetRoundCount() -
                            userData->GetWinningDealRoundCount() - userData->GetClassicReplayRoundCount();
    // With a maximum of 80, a rate of 0.5 and 31 counted rounds, the fall is 15.5 and the
    // remaining 64.5 is cut to 64. The minimum is applied last, so it wins over any fall.
    const float fall = static_cast<float>(counted) * dynConfig->GetSolvableFallRate();
    return std::max(ToInt(static_cast<float>(dynConfig->GetMaxSolvable()) - fall), dynConfig->GetMinSolvable());
}

// The round limits are tested first, so chips matter only up to the first of them. Once the chips
// reach their limit, the mark in the profile keeps the state partial even if they are lost again.
VQAdjustState VQLevelFactory::GetCurrentAdjustState() const {
    const int rounds = userData->GetBetRoundCount();
    if (rounds > dynConfig->GetBeginnerProtectMaxRound2()) return VQ_ADJUST_NONE;
    if (rounds > dynConfig->GetBeginnerProtectMaxRound1()) return VQ_ADJUST_PARTIAL;
    if (userData->HasReachedBeginnerProtectMaxChips()) return VQ_ADJUST_PARTIAL;
    if (userData->GetChips() < dynConfig->GetBeginnerProtectMaxChips()) return VQ_ADJUST_FULL;
    userData->SetReachBeginnerProtectMaxChip();
    return VQ_ADJUST_PARTIAL;
}

int VQLevelFactory::RandomSolveCard(const std::string& group, int low, int high) const {
    if (!cardFactoryTable) return 0;
    const auto scale = cardFactoryTable->GetCardScaleByGroup(group);
    std::vector<int> weights(scale.size());
    // Targets outside the bounds keep the weight 0. The index is the target itself, so the scale
    // needs an entry for every target up to the upper bound.
    for (int target = std::max(low, 0); target <= std::min(high, kCardCount); ++target) weights[target] = scale[target];
    const auto drawn = DrawWeighted(weights);
    return drawn ? *drawn : random(0, kCardCount);
}

int VQLevelFactory::RandomSolveCardWithAdjust(const std::string& group) const {
    // Indexed by VQAdjustState, so the order must follow the enum.
    const int lowByState[] = {dynConfig->GetBeginnerProtectCard1(), dynConfig->GetBeginnerProtectCard2(), 0};
    return RandomSolveCard(group, lowByState[GetCurrentAdjustState()], kCardCount);
}

// Though const, a call can use up a one-time bonus and plan the next region in the profile, so a
// second call for the same round may give another answer.
float VQLevelFactory::GenProfitPower(const std::shared_ptr<const BetEntry>& bet) const {
    const int rounds = userData->GetBetRoundCount();
    const auto lowest = betListVegasTable->GetEntry(kLowestStakeId);
    const bool broke = lowest && userData->GetChips() < lowest->getBetCount();
    float power = 0;
    if (rounds > 0 && userData->IsProfitRound() && userData->IsFirstTimeProfit()) {
        userData->SetAfterFirstTimeProfit();
        power = RandomTenths(30, 49);
    } else if (rounds <= 0 || userData->IsProfitRound()) {
        power = RandomTenths(15, 24);
    } else if (broke && bet->getId() >= VQ_BET_ID_PRACTISE && bet->getId() <= kLastRescuedStakeId) {
        power = RandomTenths(40, 79);
        userData->SetAfterFirstTimeLowChips();
    }

    // The region is planned after the power is chosen, so the new profit round cannot affect this
    // call. With 10 rounds and a length of 4, the end is 15 and the profit round lies from 11 to
    // 14.
    if (userData->IsAdjustRegionEnd()) {
        const int length = random(3, 5);
        userData->SetAdjustReginEnd(rounds + 1 + length);
        userData->SetNextProfitRound(rounds + 1 + random(0, length - 1));
    }
    return power;
}

int VQLevelFactory::RandomSolveCardWithProfit(const std::shared_ptr<const BetEntryVegas>& bet, float factor) const {
    const int target = RandomSolveCard(VQCardFactoryTable::kDefaultGroup, 0, kCardCount);
    // Returning here leaves the profile untouched, as GenProfitPower is not reached.
    if (userData->GetBetRoundCount() > dynConfig->GetAdjustRound() || factor <= 0) return target;

    const float power = GenProfitPower(bet);
    const auto stake = static_cast<float>(bet->getBetCount());
    const float expected =
        std::trunc(static_cast<float>(target) * factor * static_cast<float>(bet->getRewardChipsPerCard()));
    // A target or a stake of 0 returns here, which keeps the divisions below from dividing by 0.
    if (power <= 1 || expected <= 0 || expected >= power * stake) return target;
    // If 20 cards at factor 2 and 10 chips a card pay 400 on a stake of 400, a power of 2 raises
    // the target to 40. The result can exceed 52; GenInitPoker clamps it.
    return ToInt(static_cast<float>(target) * (power / (expected / stake)));
}

int VQLevelFactory::GetProtectedRows() const {
    constexpr int kRowsByState[] = {2, 1, 0};
    return kRowsByState[GetCurrentAdjustState()];
}

std::shared_ptr<const WHEEL_TABLE_ENTRY> VQLevelFactory::RandomWheel(int group, int skip) const {
    return DrawRow(FindGroup(*wheelTable, "wheel", group), skip);
}

std::shared_ptr<const WHEEL_TABLE_ENTRY> VQLevelFactory::RandomWheelWithAdjust(int group) const {
    return RandomWheel(group, GetProtectedRows());
}

std::shared_ptr<const SCRATCHER_ENTRY> VQLevelFactory::RandomScratcher(int group, int skip) const {
    return DrawRow(FindGroup(*scratcherTable, "scratcher", group), skip);
}

std::shared_ptr<const SCRATCHER_ENTRY> VQLevelFactory::RandomScratcherWithAdjust(int group) const {
    return RandomScratcher(group, GetProtectedRows());
}

int VQLevelFactory::GetScratcherMaxMult(int group) const {
    int largest = 0;
    // The weights are ignored, so a row that is never drawn counts too.
    for (const auto& row : FindGroup(*scratcherTable, "scratcher", group)) largest = std::max(largest, row->multiplier);
    return largest;
}
