/*
 * Holds an item for each quest that both the profile and the table know, passes game actions on to
 * these items and adds up their rewards. Init has to run first, since Update, RefreshTasks and the
 * reward methods use the profile and tables it stores. A change of the task data rebuilds the
 * items, while Update asks the profile for the next set when the time is up. Ids of quests that
 * moved gather in a set until a caller takes them.
 */
#include "Classes/Logic/VQTaskLogic.h"

#include <algorithm>
#include <utility>

#include "Classes/Analytics/VQAppEvents.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/Saturating.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Tables/VQTaskRewardTable.h"

namespace {

// Bounded, since the ratio may be the server's.
int Share(int amount, float ratio) {
    // Just below the largest int, 2147483647, because converting a float beyond the range of int
    // is undefined. A negative ratio gives 0, and fractions are cut off: 15 at a ratio of 0.5 is
    // 7.5 and becomes 7.
    constexpr float kMost = 2e9F;
    return static_cast<int>(std::clamp(static_cast<float>(amount) * ratio, 0.0F, kMost));
}

TASK_REWARD ShareOf(const TASK_REWARD_ENTRY& row, float coinRatio, float crystalRatio, float expRatio) {
    return {Share(row.rewardCoin, coinRatio), Share(row.rewardCrystal, crystalRatio), Share(row.rewardExp, expRatio)};
}

}  // namespace

bool VQTaskLogic::Init(std::shared_ptr<VQUserData> userData, std::shared_ptr<const VQTaskTable> tasks,
                       std::shared_ptr<const VQTaskRewardTable> rewards) {
    m_userData = std::move(userData);
    m_tasks = std::move(tasks);
    m_rewards = std::move(rewards);
    // The items are rebuilt before the event goes out, so a listener that reads the list in
    // response finds the new set.
    ListenOnEvent(VQ_GAME_EVENT_TASK_DATA_CHANGED, [this](const KelEvent&) {
        RefreshTasks();
        VQGameEvent(VQ_GAME_EVENT_TASK_LIST_CHANGED).Dispatch();
    });
    // Picks up a set that the profile already holds, without announcing it. An empty set is no
    // failure of Init.
    RefreshTasks();
    return true;
}

void VQTaskLogic::Update() {
    // Subtracted in 64 bits, so the difference cannot overflow an int. With an expiry of 1000,
    // server time 1000 leaves 0 and the set still stands; at 1001 it leaves -1 and the set has
    // expired.
    const std::int64_t left = std::int64_t{m_userData->GetTaskExpireTime()} - VQGetServerTime();
    // The flag is set before NextTasks is called, so a refresh within that call can clear it and
    // the clearing lasts. While it stays set, later frames do not ask again.
    if (left < 0 && !std::exchange(m_expired, true)) m_userData->NextTasks();
    m_secondsToRefresh = std::max(SaturatingCast<int>(left), 0);
}

bool VQTaskLogic::RefreshTasks() {
    const auto& held = m_userData->GetTaskData().GetTaskDataMap();
    // With no new set the old one stays expired, or the server would be asked again in every frame.
    if (!held.empty()) m_expired = false;
    // Items handed out by GetTaskItem live on through their shared pointers, but actions no longer
    // reach them from here.
    m_items.clear();
    for (const auto& [id, data] : held) {
        if (auto entry = m_tasks->GetTaskByID(id)) {
            m_items[id] = std::make_shared<VQTaskItem>();
            m_items[id]->Init(id, m_userData, std::move(entry));
        }
    }
    return !m_items.empty();
}

// Offers an action to the quests whose target is this mode or any mode, and notes the ids of those
// that moved. An action that comes before the login is done, or with quests switched off, is
// dropped and not kept for later.
void VQTaskLogic::TriggerAction(VQGameMode mode, const std::function<bool(VQTaskItem&)>& advance) {
    if (!VQVersionConfig::s_config.quests || !HasTask()) return;
    for (const auto& [id, item] : m_items) {
        const VQGameMode target = item->GetTargetGameMode();
        // The mode is tested first, so a quest for another mode is not advanced at all.
        if ((target == mode || target == VQ_GAME_MODE_ANY) && advance(*item)) m_changedIds.insert(id);
    }
}

void VQTaskLogic::TriggerRoundCollectCard(VQGameMode mode, VQDeskSchemeType scheme,
                                          const VQTaskItem::Cards& foundationCards) {
    // Capturing by reference is enough, because TriggerAction runs the lambda before it returns.
    TriggerAction(mode, [&](VQTaskItem& item) { return item.RoundCollectCard(scheme, foundationCards); });
}

void VQTaskLogic::TriggerRoundWonChips(VQGameMode mode, VQDeskSchemeType scheme, std::int64_t chips) {
    TriggerAction(mode, [&](VQTaskItem& item) { return item.RoundWonChip(scheme, chips); });
}

void VQTaskLogic::TriggerMinGame(VQGameMode mode, VQDeskSchemeType scheme, VQMinGameType game, int multiplier) {
    TriggerAction(mode, [&](VQTaskItem& item) { return item.MinGame(scheme, game, multiplier); });
}

void VQTaskLogic::TriggerUseItem(VQGameMode mode, VQDeskSchemeType scheme, VQ_MERCHANDISE_TYPE used) {
    TriggerAction(mode, [&](VQTaskItem& item) { return item.UseItem(scheme, used); });
}

// Takes no mode: a bet counts for quests of the Vegas mode and for those of any mode.
void VQTaskLogic::TriggerBet(VQDeskSchemeType scheme, int betId) {
    TriggerAction(VQ_GAME_MODE_VEGAS, [&](VQTaskItem& item) { return item.BetID(scheme, betId); });
}

void VQTaskLogic::TriggerCollectBonus(bool inUpgradeTime) {
    TriggerAction(VQ_GAME_MODE_VEGAS, [&](VQTaskItem& item) { return item.CollectBonus(inUpgradeTime); });
}

bool VQTaskLogic::HasTask() const {
    return !m_items.empty() && VQGameRuntime::GetInstance()->IsLoginDone();
}

std::shared_ptr<VQTaskItem> VQTaskLogic::GetTaskItem(int id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second;
}

std::vector<int> VQTaskLogic::GetTaskList() const {
    std::vector<int> ids;
    for (const auto& [id, item] : m_items) ids.push_back(id);
    return ids;
}

// Leaves an empty set behind, so a move is reported once. An id may stem from a set replaced
// since, in which case GetTaskItem can return null for it.
std::set<int> VQTaskLogic::GetAndClearProgressChanged() {
    return std::exchange(m_changedIds, {});
}

// Takes a pointer to one of the item's const tests; std::invoke applies it through the shared
// pointer.
int VQTaskLogic::CountItems(bool (VQTaskItem::*test)() const) const {
    int count = 0;
    for (const auto& [id, item] : m_items) count += std::invoke(test, item) ? 1 : 0;
    return count;
}

bool VQTaskLogic::HasCanClaimTask() const {
    return CountItems(&VQTaskItem::CanClaim) > 0;
}

int VQTaskLogic::GetClaimedCount() const {
    return CountItems(&VQTaskItem::IsClaimed);
}

// An empty set counts as claimed, since 0 equals 0.
bool VQTaskLogic::IsAllClaimed() const {
    return GetClaimedCount() == static_cast<int>(m_items.size());
}

TASK_REWARD VQTaskLogic::GetAllClearReward() const {
    return m_userData->GetTaskData().GetAllClearReward();
}

int VQTaskLogic::GetHideIndex() const {
    return m_userData->GetTaskData().GetHideIndex();
}

bool VQTaskLogic::ClaimAllClearReward() {
    // The profile is asked only when the quests are all claimed, and its refusal stops the credit
    // below.
    if (!IsAllClaimed() || !m_userData->ClaimAllClearReward()) return false;
    CreditTaskReward(*m_userData, GetAllClearReward());
    return true;
}

TASK_REWARD VQTaskLogic::GetAndClaimLastReward() {
    // A copy, because the profile's own record is cleared before the reward is credited and
    // returned.
    const TASK_REWARD reward = m_userData->GetTaskData().GetLastReward();
    if (!reward.IsEmpty()) {
        m_userData->ClearLastReward();
        CreditTaskReward(*m_userData, reward);
    }
    return reward;
}

// Scales the level's base reward by the ratios of the quest or of the whole set: a rewardCoin of
// 200 with a coinRatio of 0.25 gives 50. When it returns false, `reward` is left as it was.
bool VQTaskLogic::FillTaskReward(int id, TASK_REWARD& reward) const {
    const auto row = m_rewards->GetRewardEntry(m_userData->GetCurrentLevel());
    if (!row) return false;
    if (id == kAllClearId) {
        reward = ShareOf(*row, row->allClearCoinRatio, row->allClearCrystalRatio, row->allClearExpRatio);
        return true;
    }
    const auto task = m_tasks->GetTaskByID(id);
    if (task) reward = ShareOf(*row, task->coinRatio, task->crystalRatio, task->expRatio);
    return task != nullptr;
}

void VQTaskLogic::CalcLastReward(TASK_REWARD& reward) const {
    for (const auto& [id, item] : m_items) {
        if (item->CanClaim()) reward.Add(item->GetTaskReward());
    }
    // Being completed is enough here, whereas ClaimAllClearReward wants the quests claimed. With
    // three quests completed and one of them claimed, the two others and the reward for the whole
    // set are added.
    const bool cleared = !m_items.empty() && CountItems(&VQTaskItem::IsCompleted) == static_cast<int>(m_items.size());
    if (cleared && !m_userData->GetTaskData().IsRewarded()) reward.Add(GetAllClearReward());
}

void VQTaskLogic::LogEvent() const {
    if (m_items.empty()) return;
    const auto& runtime = VQGameRuntime::GetInstance();
    // Taken once, so the events of one report carry the same player figures.
    const VQTaskAppEvent::Player player{m_userData->GetNewRoundCount(), m_userData->GetBetRoundCount(),
                                        m_userData->GetCurrentLevel(), m_userData->GetGold(), m_userData->GetChips()};
    for (const auto& [id, item] : m_items) {
        runtime->LogEvent(VQOneTaskAppEvent(player, id, item->GetCurrentCount(), item->GetTotalCount()));
    }
    runtime->LogEvent(VQTaskTotalAppEvent(player, CountItems(&VQTaskItem::IsCompleted), GetClaimedCount()));
}
