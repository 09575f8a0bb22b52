/*
 * Turns experience into levels, with the state kept in VQUserData and the thresholds and rewards
 * read from the level table. Experience counts from the start of the current level, so each level
 * gained uses up its share.
 */
#include "Classes/Logic/VQPlayerLevelLogic.h"

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/Tables/VQPlayerLevelTable.h"
#include "libKelSDK/core/KelSDKUtil.h"

namespace {

bool IsMilestone(int level) {
    return level == 5 || level == 30 || level == 60;
}

}  // namespace

bool VQPlayerLevelLogic::Init(std::shared_ptr<const VQPlayerLevelTable> levels, std::shared_ptr<VQUserData> userData) {
    m_levels = std::move(levels);
    m_userData = std::move(userData);
    return true;
}

bool VQPlayerLevelLogic::AddExp(int amount) {
    // Widened before adding, so a large amount cannot overflow an int.
    return CheckLevel(std::int64_t{GetCurrentExp()} + amount);
}

bool VQPlayerLevelLogic::CheckLevel(std::int64_t exp) {
    int level = GetCurrentLevel();
    auto next = m_levels->GetEntryAbove(level);
    // One call can climb several levels and pays for each. With 100 and then 150 needed, 300
    // experience gives two levels and leaves 50.
    for (; next && exp >= next->upgradeExp; next = m_levels->GetEntryAbove(level)) {
        ++level;
        if (IsMilestone(level)) {
            KelSDKUtil::getInstance()->TrackEventLevel(m_userData->GetUserID().c_str(), std::to_string(level).c_str());
        }
        exp -= next->upgradeExp;
        m_userData->IncreaseGold(next->rewardGold);
        m_userData->IncreaseChips(next->rewardChip);
    }

    // The stored level is still the old one here, as the loop only counts in its local copy.
    const bool gained = level != GetCurrentLevel();
    if (gained) {
        m_userData->SetCurrentLevel(level);
        VQGameEvent(VQ_GAME_EVENT_PLAYER_LEVEL_CHANGED).Dispatch();
    }
    // At the top level there is nothing to work towards, so the rest is dropped.
    m_userData->SetCurrentExp(next ? static_cast<int>(exp) : 0);
    return gained;
}

void VQPlayerLevelLogic::CheckExpOnInit() {
    constexpr float kNearlyThere = 0.99F;
    const int needed = GetUpgradeExp(GetCurrentLevel());
    if (IsMaxLevel()) {
        m_userData->SetCurrentExp(0);
    } else if (needed >= 0 && GetCurrentExp() >= needed) {
        // Keeps a changed table from granting a level by itself: 250 stored where 200 are needed
        // becomes 198.
        m_userData->SetCurrentExp(static_cast<int>(static_cast<float>(needed) * kNearlyThere));
    }
}

int VQPlayerLevelLogic::GetMaxLevel() const {
    return m_levels->GetMaxLevel();
}

bool VQPlayerLevelLogic::IsMaxLevel() const {
    return GetCurrentLevel() >= GetMaxLevel();
}

int VQPlayerLevelLogic::GetUpgradeExp(int level) const {
    const auto next = m_levels->GetEntryAbove(level);
    return next ? next->upgradeExp : -1;
}

int VQPlayerLevelLogic::GetCurrentExp() const {
    return m_userData->GetCurrentExp();
}

int VQPlayerLevelLogic::GetCurrentLevel() const {
    return m_userData->GetCurrentLevel();
}
