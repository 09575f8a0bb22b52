/*
 * Turns the reward logic's state into what the button and the dialogs show. Nothing is cached
 * here: each call asks the logic again, so results from two frames may differ. The upgrade period
 * takes precedence, choosing the current amounts, the layout and the clock of the countdown.
 */
#include "Classes/View/BonusGames/VQDailyBonus.h"

#include <algorithm>

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQLogicRewardLogic.h"
#include "Classes/Tables/VQPlayerLevelTable.h"
#include "libKelSDK/core/KelString.h"

namespace VQDailyBonus {

VQLogicRewardLogic& Logic() {
    return *VQGameRuntime::GetInstance()->GetRewardLogic();
}

bool IsLoggedIn() {
    return VQGameRuntime::GetInstance()->IsLoginDone();
}

bool IsCoolingDown() {
    return Logic().GetRewardState() == VQ_REWARD_STATE_COOLDOWN;
}

Amounts NormalAmounts() {
    const auto row = Logic().GetCurrentBonus();
    return row ? Amounts{row->loginChip, row->loginGold} : Amounts{};
}

Amounts UpgradedAmounts() {
    const auto row = Logic().GetCurrentBonus();
    return row ? Amounts{row->loginChipUpgradeDaily, row->loginGoldUpgradeDaily} : Amounts{};
}

Amounts CurrentAmounts() {
    return Logic().IsInUpgradeTime() ? UpgradedAmounts() : NormalAmounts();
}

const char* CurrentLayout() {
    // Chosen whether or not the bonus is cooling down, since that dialog has states for both.
    if (Logic().IsInUpgradeTime()) return kUpgradePeriodLayout;
    return Logic().GetRewardState() == VQ_REWARD_STATE_CLAIMABLE ? kReadyLayout : kCoolingLayout;
}

std::string CountdownText() {
    const VQLogicRewardLogic& logic = Logic();
    const int seconds =
        logic.IsInUpgradeTime() ? logic.GetSecondsToNextBonusForUpgrade() : logic.GetSecondsToNextBonus();
    // A deadline just passed, say -2 seconds, still shows as zero.
    return SecondsToString(std::max(seconds, 0));
}

std::string DaysLeftText() {
    return FormatStr("%dD", Logic().GetUpgradeLeftDay());
}

}  // namespace VQDailyBonus
