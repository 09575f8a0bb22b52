/*
 * Works out the stake and experience for a player whose chips have outgrown the list. Current
 * collects the chips and two configured numbers, ForVegas or ForClassic chooses a rule, and Apply
 * does the sum. The threshold is not tested here; VQBetListTable does that before it asks.
 */
#include "Classes/Tables/VQSpecialBet.h"

#include <algorithm>
#include <cmath>

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Platform/VQVersionConfig.h"

namespace {

double SquareRoot(double value) {
    return std::sqrt(value);
}

double TwoThirdsPower(double value) {
    // The decimals matter: 2 / 3 in whole numbers is 0, and the power would then be 1.
    return std::pow(value, 2.0 / 3.0);
}

struct Rule {
    std::int64_t betStep;  // the stake is a multiple of this
    double (*growth)(double);
    int expStep;
    int maxExp;
};

constexpr Rule kVegasInLobby{20000, SquareRoot, 500, 20000};
constexpr Rule kVegasInClassic{40000, SquareRoot, 500, 17000};
constexpr Rule kVegasInBasic{20000, TwoThirdsPower, 60, 10000};
constexpr Rule kClassic{40000, SquareRoot, 500, 20000};

// Needs at least one chip.
VQSpecialBet Apply(const Rule& rule, const VQSpecialBetTerms& terms) {
    // Half the chips, rounded up to a whole step. With a step of 20000, 100000 chips give (99999 /
    // 40000 + 1) * 20000 = 60000. The - 1 keeps exact multiples from rising a step: 80000 chips
    // give 40000.
    const std::int64_t bet = ((terms.chips - 1) / (2 * rule.betStep) + 1) * rule.betStep;
    // The max keeps a rate of 0 from dividing by zero.
    const std::int64_t units = bet / std::max(terms.expRate, 1);
    // A bet of 60000 at a rate of 100 is 600 units; the square root, 24.5, rounds up to 25, and 25
    // steps of 500 make 12500.
    const double exp = rule.expStep * std::ceil(rule.growth(static_cast<double>(units)));
    // The cap is applied while the value is still a double, so a huge one cannot overflow the cast
    // to int.
    return {bet, static_cast<int>(std::min<double>(exp, rule.maxExp))};
}

}  // namespace

VQSpecialBetTerms VQSpecialBetTerms::Current() {
    const auto& runtime = VQGameRuntime::GetInstance();
    const VQDynConfig& config = *runtime->GetDynConfig();
    return {runtime->GetUserData()->GetChips(), config.GetSpecialBetThreshold(), config.GetSpecialBetExpRate()};
}

VQSpecialBet VQSpecialBet::ForVegas(const VQSpecialBetTerms& terms) {
    if (isGameVersionFairOrigin()) return Apply(kVegasInLobby, terms);
    return Apply(isGameVersionFairClassic() ? kVegasInClassic : kVegasInBasic, terms);
}

VQSpecialBet VQSpecialBet::ForClassic(const VQSpecialBetTerms& terms) {
    return Apply(kClassic, terms);
}
