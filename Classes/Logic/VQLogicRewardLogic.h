// The daily bonus: due after a cool-down, or once a day and richer while a bought upgrade period runs.
#pragma once

#include <cstdint>
#include <memory>

#include "libKelSDK/core/noncopyable.h"

struct PLAYER_LEVEL_TABLE_ENTRY;
class VQDynConfig;
class VQPlayerLevelTable;
class VQUserData;

enum VQ_REWARD_STATE : int {
    VQ_REWARD_STATE_NONE = 0,
    VQ_REWARD_STATE_COOLDOWN = 1,
    VQ_REWARD_STATE_CLAIMABLE = 2,
};

// All times are the server's.
class VQLogicRewardLogic : private kelsdk::noncopyable {
public:
    bool Init(std::shared_ptr<const VQPlayerLevelTable> levels, std::shared_ptr<const VQDynConfig> config,
              std::shared_ptr<VQUserData> userData);
    void Update(float dt);

    VQ_REWARD_STATE GetRewardState() const;
    // The row of the player's level, or null.
    std::shared_ptr<const PLAYER_LEVEL_TABLE_ENTRY> GetCurrentBonus() const;
    // Negative once the bonus is due.
    int GetSecondsToNextBonus() const;
    bool ClaimBonus();
    // Starts the cool-down without paying.
    void callUpdateRewardClaimTime();

    // Starts the upgrade period; false while one runs.
    bool Upgrade();
    bool IsInUpgradeTime() const { return IsInitialised() && m_inUpgradeTime; }
    int GetUpgradeLeftDay() const { return IsInUpgradeTime() ? m_upgradeLeftDays : 0; }
    // Until midnight, UTC.
    int GetSecondsToNextBonusForUpgrade() const;

private:
    bool IsInitialised() const { return m_userData != nullptr; }
    std::int64_t GetUpgradeSecondsLeft() const;
    void UpdateUpgradePeriod();
    bool IsBonusDue() const;
    void LogClaim(int chips, int gold) const;

    bool m_claimable = false;
    bool m_inUpgradeTime = true;  // until the first Update has looked
    int m_upgradeLeftDays = 0;
    std::shared_ptr<VQUserData> m_userData;
    std::shared_ptr<const VQDynConfig> m_config;
    std::shared_ptr<const VQPlayerLevelTable> m_levels;
};
