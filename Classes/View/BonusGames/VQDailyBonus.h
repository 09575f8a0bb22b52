// What the daily bonus's button and dialogs share: their layouts, and the logic's state as they show it.
#pragma once

#include <string>

class VQLogicRewardLogic;

namespace VQDailyBonus {

inline constexpr char kReadyLayout[] = "Bonus_morecollect.ccbi";
inline constexpr char kCoolingLayout[] = "Bonus_more.ccbi";
inline constexpr char kUpgradePeriodLayout[] = "BonusCollect.ccbi";
inline constexpr char kUpgradeGuideLayout[] = "BonusUpgrade.ccbi";

struct Amounts {
    int chips = 0;
    int gold = 0;
};

VQLogicRewardLogic& Logic();
// The cool-down runs on the server's time, so there is no bonus before the login.
bool IsLoggedIn();
bool IsCoolingDown();

// For the player's level; nothing when the table lacks that.
Amounts NormalAmounts();
Amounts UpgradedAmounts();
// What a claim pays now.
Amounts CurrentAmounts();

// The dialog that suits the logic's state.
const char* CurrentLayout();
// "03:59:59"
std::string CountdownText();
// "7D"
std::string DaysLeftText();

}  // namespace VQDailyBonus
