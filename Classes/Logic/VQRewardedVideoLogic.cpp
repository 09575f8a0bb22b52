/*
 * Offers reward videos to players who have not paid, up to a daily limit, and credits what they
 * earn. CanSee decides on the offer, Show starts the video, GenerateReward fixes the reward and
 * GiveReward pays it, counts the view and logs it. GenerateReward must come before GiveReward,
 * which pays whatever m_reward holds. Limits and amounts come from the configuration that Init
 * reads, while the day's count lives in the player's data.
 */
#include "Classes/Logic/VQRewardedVideoLogic.h"

#include <algorithm>

#include "Classes/Analytics/VQAppEvents.h"
#include "Classes/Analytics/VQTrackingEvents.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Rules/VQRandom.h"
#include "Classes/BrushCore/Runtime/Saturating.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/BrushCore/Storage/VQDBBatch.h"
#include "Classes/Tables/VQGameConfigTable.h"
#include "libKelSDK/core/KelEventManager.h"
#include "libKelSDK/core/KelSDKUtil.h"

namespace {

VQUserData& Player() {
    return *VQGameRuntime::GetInstance()->GetUserData();
}

// Null unless the network has a video to show.
KelRewardedVideoAbstraction* ReadyVideo() {
    KelRewardedVideoAbstraction* video = KelSDKUtil::getInstance()->GetRewardedVideoAbstraction();
    return video && video->isRewardedVideoReady() ? video : nullptr;
}

}  // namespace

// The values may be the server's, so no amount is left negative and the range of gold is kept in order.
bool VQRewardedVideoLogic::Init() {
    const VQGameConfigTable& config = *VQGameRuntime::GetInstance()->GetGameConfigTable();
    m_maxShowTimes = config.GetRewardedVideoMaxShowTimes();
    m_rewardSequence = config.GetRewardedVideoRewardSequence();
    m_chipBase = std::max(config.GetRewardedVideoRewardChipBase(), 0);
    m_chipsPerLevel = std::max(config.GetRewardedVideoRewardChipLevel(), 0);
    m_goldMin = std::max(config.GetRewardedVideoRewardCrystalMin(), 0);
    // Uses the corrected minimum as its floor, so a table with 20 as minimum and 10 as maximum
    // gives 20 for both.
    m_goldMax = std::max(config.GetRewardedVideoRewardCrystalMax(), m_goldMin);
    return true;
}

bool VQRewardedVideoLogic::CanSee() {
    if (!IsThisUserCanSeeRewardedVideo()) return false;
    // Must run before the limit is checked, or the count of an earlier day would still apply.
    UpdateTodayShowRewardedVideoTimes();
    return !IsReachTodayMaxShowTimes() && ReadyVideo() != nullptr;
}

void VQRewardedVideoLogic::Show() {
    KelRewardedVideoAbstraction* video = ReadyVideo();
    if (!video) return;
    // Set before the call, so that anything it triggers at once already finds IsShowing true.
    m_showing = true;
    video->showRewardedVideo();
}

void VQRewardedVideoLogic::GenerateReward() {
    using Reward = VQRewardedVideoReward;
    // A fixed kind needs no draw; otherwise a 0 picks crystal and anything else chips.
    if (m_rewardKind == Reward::kCrystal || (m_rewardKind != Reward::kChip && random(0, 1) == 0)) {
        m_reward = {Reward::kCrystal, random(m_goldMin, m_goldMax)};
    } else {
        const std::int64_t level = std::max(Player().GetCurrentLevel(), 0);
        // The level is 64 bits wide, so the product is too. A base of 100 with 10 per level pays
        // 170 at level 7.
        m_reward = {Reward::kChip, SaturatingCast<int>(m_chipBase + m_chipsPerLevel * level)};
    }
}

bool VQRewardedVideoLogic::GiveReward() {
    VQUserData& player = Player();
    // A kind that is neither of the two pays nothing, yet the view below still counts.
    const int chips = m_reward.kind == VQRewardedVideoReward::kChip ? m_reward.amount : 0;
    const int gold = m_reward.kind == VQRewardedVideoReward::kCrystal ? m_reward.amount : 0;
    if (chips > 0) player.IncreaseChips(chips);
    if (gold > 0) player.IncreaseGold(gold);
    player.SetRewardedVideoTotalShowTimes(SaturatingAdd(player.GetRewardedVideoTotalShowTimes(), 1));
    player.IncreaseShowRewardedVideoTimes();
    m_showing = false;
    // Comes last, because the event reads back the balances and the number of views, which should
    // include this one.
    LogReward(chips, gold);
    return true;
}

void VQRewardedVideoLogic::LogReward(int chips, int gold) const {
    VQRewardeVideoEndAppEvent event;
    event.chip = Player().GetChips();
    event.gold = Player().GetGold();
    event.viewNum = Player().GetShowRewardedVideoTimes();
    event.canViewNum = GetRewardedVideoMaxShowTime();
    event.gotChip = chips;
    event.gotGold = gold;
    event.tag = m_tag;
    VQGameRuntime::GetInstance()->LogEvent(event);

    VQCommonTrackingEvent tracking;
    tracking.SetIntParam(0, event.viewNum);
    tracking.SetIntParam(1, event.canViewNum);
    tracking.textParams = {m_tag};
    KelEventManager::GetInstance()->DispatchEvent(tracking);
}

bool VQRewardedVideoLogic::IsThisUserCanSeeRewardedVideo() const {
    return !Player().GetIsPaid();
}

int VQRewardedVideoLogic::GetRewardedVideoMaxShowTime() const {
    // The day of the first login is day 1, not 0.
    const int day = GetLocalTimeDiffDay(Player().GetFirstLoginTime(), VQGetCurrentSeconds()) + 1;
    // Finds the first limit that starts after this day; the one before it applies. With {1: 30, 2:
    // 60}, day 1 gives 30 and day 5 gives 60. An empty map, or a day before the first key, gives 0
    // and so no videos.
    const auto later = m_maxShowTimes.upper_bound(day);
    return later == m_maxShowTimes.begin() ? 0 : std::prev(later)->second;
}

bool VQRewardedVideoLogic::IsReachTodayMaxShowTimes() const {
    return Player().GetShowRewardedVideoTimes() >= GetRewardedVideoMaxShowTime();
}

void VQRewardedVideoLogic::UpdateTodayShowRewardedVideoTimes() {
    const std::string today = GenerateDateStrByTime(VQGetCurrentSeconds());
    if (Player().GetShowRewardedVideoDate() == today) return;
    const VQDBBatch batch;  // a new day and its count of nought are saved together
    Player().SetShowRewardedVideoDate(today);
    Player().ResetShowRewardedVideoTimes();
}
