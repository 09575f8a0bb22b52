/*
 * Decides when the login bonus may be claimed, pays it from the row of the player's level and runs
 * the bought upgrade period. Update has to run regularly: it closes an expired period and sets
 * m_claimable, which ClaimBonus demands and clears. The claim time and the start of the period
 * live in VQUserData, and the flags here are derived from them.
 */
#include "Classes/Logic/VQLogicRewardLogic.h"

#include "Classes/Analytics/VQAppEvents.h"
#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/Saturating.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/Tables/VQPlayerLevelTable.h"
#include "Classes/View/VQViewManager.h"

namespace {

// A period that ends this soon after midnight has no further day to pay for.
constexpr int kMidnightSlack = 10;

// A day that has begun counts whole: 0 and 86399 seconds both give 1, 86400 gives 2.
int DaysRoundedUp(std::int64_t seconds) {
    return static_cast<int>(seconds / kSecondsPerDay + 1);
}

}  // namespace

bool VQLogicRewardLogic::Init(std::shared_ptr<const VQPlayerLevelTable> levels,
                              std::shared_ptr<const VQDynConfig> config, std::shared_ptr<VQUserData> userData) {
    m_levels = std::move(levels);
    m_config = std::move(config);
    m_userData = std::move(userData);
    return true;
}

void VQLogicRewardLogic::Update(float /*dt*/) {
    if (!IsInitialised()) return;
    // Goes first, because IsBonusDue picks its rule by m_inUpgradeTime.
    if (m_inUpgradeTime) UpdateUpgradePeriod();
    if (m_claimable || !IsBonusDue()) return;
    m_claimable = true;
    VQGameEvent(VQ_GAME_EVENT_BONUS_READY).Dispatch();
}

void VQLogicRewardLogic::UpdateUpgradePeriod() {
    const std::int64_t left = GetUpgradeSecondsLeft();
    // The flag starts out true, so the first Update comes through here as well and dispatches the
    // ended event if no period runs.
    m_inUpgradeTime = left >= 0;
    m_upgradeLeftDays = m_inUpgradeTime ? DaysRoundedUp(left) : 0;
    if (!m_inUpgradeTime) VQGameEvent(VQ_GAME_EVENT_BONUS_UPGRADE_ENDED).Dispatch();
}

bool VQLogicRewardLogic::IsBonusDue() const {
    if (!m_inUpgradeTime) return GetSecondsToNextBonus() <= 0;
    const int midnight = VQGetServerTime() - getTodayPassCount();
    // During a period the cool-down does not matter: a last claim before today's midnight is
    // enough. So is a status that no upgraded claim has set yet, even if a bonus was already taken
    // today.
    return m_userData->GetRewardClaimTime() < midnight || !m_userData->getRewardNewUpgradeLoginBounsStatus();
}

VQ_REWARD_STATE VQLogicRewardLogic::GetRewardState() const {
    if (!IsInitialised()) return VQ_REWARD_STATE_NONE;
    return m_claimable ? VQ_REWARD_STATE_CLAIMABLE : VQ_REWARD_STATE_COOLDOWN;
}

std::shared_ptr<const PLAYER_LEVEL_TABLE_ENTRY> VQLogicRewardLogic::GetCurrentBonus() const {
    return m_levels->GetEntryByLevel(m_userData->GetCurrentLevel());
}

int VQLogicRewardLogic::GetSecondsToNextBonus() const {
    // Added in 64 bits so that the sum cannot overflow. A claim at 1000 with a cool-down of 600
    // gives 100 at time 1500 and -50 at 1650.
    const std::int64_t due = std::int64_t{m_userData->GetRewardClaimTime()} + m_config->GetLoginRewardConfig().coolDown;
    return SaturatingCast<int>(due - VQGetServerTime());
}

int VQLogicRewardLogic::GetSecondsToNextBonusForUpgrade() const {
    return kSecondsPerDay - getTodayPassCount();
}

std::int64_t VQLogicRewardLogic::GetUpgradeSecondsLeft() const {
    const std::int64_t start = m_userData->GetBuyRewardUpgradeTime();
    return start + m_config->GetLoginRewardConfig().upgradeDuration - VQGetServerTime();
}

bool VQLogicRewardLogic::ClaimBonus() {
    // Without a row for the level nothing is paid, and the bonus stays claimable.
    const auto row = m_claimable ? GetCurrentBonus() : nullptr;
    if (!row) return false;

    const int chips = m_inUpgradeTime ? row->loginChipUpgradeDaily : row->loginChip;
    const int gold = m_inUpgradeTime ? row->loginGoldUpgradeDaily : row->loginGold;
    m_userData->IncreaseChips(chips);
    m_userData->IncreaseGold(gold);
    // Has to come before the claim time is updated below, since it reports the time since the
    // previous claim.
    LogClaim(chips, gold);

    if (m_inUpgradeTime) {
        m_userData->setRewardNewUpgradeLoginBounsStatus();
        // With 3600 seconds to midnight and 3605 left, 3610 >= 3605 ends the period now; with 3700
        // left it runs on into another day.
        const bool lastDay = GetSecondsToNextBonusForUpgrade() + kMidnightSlack >= GetUpgradeSecondsLeft();
        if (lastDay) m_userData->DisableUpgradeTime();
    }
    m_userData->UpdateRewardClaimTime();
    m_claimable = false;
    VQGameRuntime::GetInstance()->GetTaskLogic()->TriggerCollectBonus(m_inUpgradeTime);
    return true;
}

void VQLogicRewardLogic::LogClaim(int chips, int gold) const {
    const std::int64_t lastClaim = m_userData->GetRewardClaimTime();
    const std::int64_t upgradeLeft = GetUpgradeSecondsLeft();
    VQDailyBonusAppEvent event;
    event.chips = chips;
    event.gold = gold;
    event.sinceLastTime = lastClaim == 0 ? 0 : SaturatingCast<int>(VQGetServerTime() - lastClaim);
    // -1 stands for no running period, as a last day already counts as 1.
    event.upgradeLeftDays = upgradeLeft > 0 ? DaysRoundedUp(upgradeLeft) : -1;
    VQGameRuntime::GetInstance()->LogEvent(event);
}

void VQLogicRewardLogic::callUpdateRewardClaimTime() {
    m_userData->UpdateRewardClaimTime();
}

bool VQLogicRewardLogic::Upgrade() {
    // Also refuses before the first Update, while the flag still has its initial value.
    if (m_inUpgradeTime) return false;
    // Stored first, because GetUpgradeSecondsLeft counts from this start.
    m_userData->UpdateBuyRewardUpgradeTime();
    m_inUpgradeTime = true;
    m_upgradeLeftDays = DaysRoundedUp(GetUpgradeSecondsLeft());
    VQViewManager::GetInstance()->LoginBonusUpgradeChangeUI();
    return true;
}
