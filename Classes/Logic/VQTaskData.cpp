/*
 * Holds the current set of quests with their counts and claims, and swaps it for another.
 * RefreshServerData takes in the server's lists, RefreshNewTasks installs a set and NextTasks
 * moves on to the ids held in reserve. A set that is replaced or runs out goes through EndSet,
 * which settles it before its quests are dropped. Logging and reward amounts come from the
 * runtime's VQTaskLogic, which must exist by then.
 */
#include "Classes/Logic/VQTaskData.h"

#include <utility>

#include "Classes/BrushCore/Rules/VQRandom.h"
#include "Classes/BrushCore/Runtime/Saturating.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/Network/VQEnvelope.h"
#include "libKelSDK/core/KelLog.h"

namespace {

// Leaves the server time to turn its own day before the game asks.
constexpr int kSecondsPastMidnight = 20;

const VQTaskLogic& Logic() {
    return *VQGameRuntime::GetInstance()->GetTaskLogic();
}

// Empty when the value is not a list of ids.
std::vector<int> ReadIds(const Json::Value& json) {
    std::vector<int> ids;
    FromJson(json, ids);
    return ids;
}

}  // namespace

void TASK_REWARD::Add(const TASK_REWARD& more) {
    chip = SaturatingAdd(chip, more.chip);
    crystal = SaturatingAdd(crystal, more.crystal);
    exp = SaturatingAdd(exp, more.exp);
}

void TASK_DATA::Fields(JsonFields& field) {
    // The same list serves reading and writing, so a renamed key no longer finds values saved
    // under the old one.
    field("Id", id);
    field("Count", count);
    field("Claimed", claimed);
    field("Chip", reward.chip);
    field("Crystal", reward.crystal);
    field("Exp", reward.exp);
}

void VQTaskData::Fields(JsonFields& field) {
    if (field.IsReading()) {  // A missing key reads as nothing, not as what an earlier copy held.
        VQTaskData blank;
        // Not part of the JSON, so the reset would lose it.
        blank.m_nextIds = std::move(m_nextIds);
        *this = std::move(blank);
    }
    field("ExpireTime", m_expireTime);
    field("Rewarded", m_rewarded);
    field("RewardChip", m_allClearReward.chip);
    field("RewardCrystal", m_allClearReward.crystal);
    field("RewardExp", m_allClearReward.exp);
    field("LastChip", m_lastReward.chip);
    field("LastCrystal", m_lastReward.crystal);
    field("LastExp", m_lastReward.exp);
    field("HideIndex", m_hideIndex);

    std::vector<TASK_DATA> list;
    for (const auto& [id, task] : m_tasks) list.push_back(task);
    field("Tasks", list);
    if (!field.IsReading()) return;
    // Saved as a plain list, so the key comes from each task's own id; if an id appears twice, the
    // later entry wins.
    for (const TASK_DATA& task : list) m_tasks[task.id] = task;
}

bool VQTaskData::Parse(const Json::Value& json) {
    // Starts as a copy of this object, so that the unsaved m_nextIds survives the move below.
    VQTaskData read = *this;
    if (!JsonFields::Read(json, read)) return false;
    *this = std::move(read);
    AnnounceChange();
    return true;
}

void VQTaskData::AnnounceChange() {
    VQGameEvent(VQ_GAME_EVENT_TASK_DATA_CHANGED).Dispatch();
}

void VQTaskData::RefreshServerData(const Json::Value& json) {
    KelLog("Get Tasks From Server :  %s", ToCompactJson(json).c_str());
    if (!json.isArray() || json.size() != 2) return;
    // Stored even if the running set is kept, so that NextTasks has them when that set is done.
    m_nextIds = ReadIds(json[1]);
    if (VQGetServerTime() < m_expireTime && !m_tasks.empty()) return;
    if (const std::vector<int> ids = ReadIds(json[0]); !ids.empty()) RefreshNewTasks(ids);
}

void VQTaskData::EndSet() {
    Logic().LogEvent();
    Logic().CalcLastReward(m_lastReward);
    // Comes last, since the two calls above are about the set that is ending.
    m_tasks.clear();
}

void VQTaskData::RefreshNewTasks(const std::vector<int>& ids) {
    // Must not touch m_nextIds: NextTasks passes that very vector as `ids`, and the loop below
    // still reads it.
    EndSet();
    m_expireTime = GetNextRefreshTime();
    m_rewarded = false;
    m_hideIndex = random(0, 1);
    m_allClearReward = {};
    Logic().FillTaskReward(VQTaskLogic::kAllClearId, m_allClearReward);
    for (const int id : ids) {
        // Creates the quest with no count and no claim; an id listed twice yields one quest.
        m_tasks[id].id = id;
        Logic().FillTaskReward(id, m_tasks[id].reward);
    }
    AnnounceChange();
}

bool VQTaskData::NextTasks() {
    if (!m_nextIds.empty()) {
        RefreshNewTasks(m_nextIds);
        return true;
    }
    EndSet();
    m_expireTime = -1;
    // Keeps ClaimAllClearReward from succeeding while no set is held.
    m_rewarded = true;
    AnnounceChange();
    VQGameRuntime::GetInstance()->TryTaskAgain();
    return false;
}

int VQTaskData::GetNextRefreshTime() {
    // The wait is measured on the local clock but added to the server's: at 23:00 local time the
    // result is the server's now plus 3620.
    const int untilMidnight = kSecondsPerDay - SecondsSinceLocalMidnight(VQGetCurrentSeconds());
    return SaturatingAdd(VQGetServerTime(), untilMidnight + kSecondsPastMidnight);
}

const TASK_DATA* VQTaskData::GetTaskData(int id) const {
    const auto found = m_tasks.find(id);
    return found == m_tasks.end() ? nullptr : &found->second;
}

void VQTaskData::IncreaseTriggerCount(int id, std::int64_t count) {
    if (const TASK_DATA* task = GetTaskData(id)) SetTriggerCount(id, SaturatingAdd(task->count, count));
}

void VQTaskData::SetTriggerCount(int id, std::int64_t count) {
    // Checked first, because operator[] would create a quest for an unknown id.
    if (GetTaskData(id)) m_tasks[id].count = count;
}

bool VQTaskData::ClaimTaskReward(int id) {
    // exchange returns the old flag, so the first claim gives true and later ones false.
    return GetTaskData(id) && !std::exchange(m_tasks[id].claimed, true);
}

bool VQTaskData::ClaimAllClearReward() {
    return !std::exchange(m_rewarded, true);
}
