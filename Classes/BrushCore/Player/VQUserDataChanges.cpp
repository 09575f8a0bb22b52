// The changes that the game makes to the profile, and the questions that take more than a field to answer.
#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/Saturating.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Network/VQGameNetwork.h"

namespace {

// Both pauses are in seconds, because HasPassed() compares them with the difference between two
// clock readings.
constexpr int kRatePromptPause = 3 * kSecondsPerDay;
constexpr int kUpdatePromptPause = 12 * kSecondsPerHour;
constexpr int kUpgradePeriod = 7 * kSecondsPerDay;

// Only `total` decides T: common_type_t keeps `amount` out of the deduction, so an int score can
// be added to an int64_t total without a cast.
template <class T>
void Add(T& total, std::common_type_t<T> amount = 1) {
    // A plain + on a signed counter at its limit would be undefined behaviour, hence the
    // saturating sum.
    total = SaturatingAdd(total, amount);
}

// A full counter starts again together with its share of failures, which keeps their ratio meaningful.
void CountAttempt(int64_t& attempts, int64_t& failures) {
    // The test has to come before the increment, which would overflow at the limit. At
    // 9223372036854775807 attempts both counters drop to 0, and the present attempt then makes it
    // 1 attempt with 0 failures.
    if (attempts == std::numeric_limits<int64_t>::max()) attempts = failures = 0;
    ++attempts;
}

bool HasPassed(int seconds, int since) {
    // Widening to 64 bits first keeps the difference from overflowing an int. The limit itself
    // counts as passed: with a pause of 43200 and `since` at 1000, the answer turns true at 44200.
    // A `since` that lies ahead of the clock gives a negative difference, and so false.
    return int64_t{VQGetCurrentSeconds()} - since >= seconds;
}

}  // namespace

// Currencies and level

void VQUserData::IncreaseBalance(int64_t& balance, int64_t amount) {
    // `balance` refers to a field of m_values, so the sum is already in the profile when it is
    // saved. Zero is accepted and still saves.
    VQ_CHECK(amount >= 0, "value should be greater than or equal to zero.");
    Add(balance, amount);
    SaveAndCommit();
}

void VQUserData::IncreaseChips(int64_t amount) {
    IncreaseBalance(m_values.chips, amount);
}

void VQUserData::IncreaseGold(int64_t amount) {
    IncreaseBalance(m_values.gold, amount);
}

void VQUserData::DecreaseChips(int64_t amount) {
    m_values.chips = SaturatingSubtract(m_values.chips, amount);
    SaveAndCommit();
}

void VQUserData::DecreaseGold(int64_t amount) {
    m_values.gold = SaturatingSubtract(m_values.gold, amount);
    SaveAndCommit();
}

void VQUserData::SetCurrentExp(int exp) {
    m_values.exp = exp;
    SaveAndCommit();
}

void VQUserData::SetCurrentLevel(int level) {
    m_values.level = level;
    SaveAndCommit();
}

bool VQUserData::isSchemeTypeUnlockedByCrystal(VQDeskSchemeType scheme) const {
    return m_values.schemesBoughtWithGold.count(scheme) != 0;
}

void VQUserData::insertUnlockSchemeTypesByCrystal(VQDeskSchemeType scheme) {
    // Inserting the same scheme twice does no harm, as the lookup asks only whether it is present.
    m_values.schemesBoughtWithGold.insert(scheme);
    SaveAndCommit();
}

// The counters that steer the deals

void VQUserData::IncreaseRoundCount(bool bet, VQNewRoundType type) {
    // The counters overlap: a replayed round with a bet adds 1 to newRoundCount, betRoundCount and
    // vegasReplayRoundCount, while one without a bet adds to newRoundCount and
    // classicReplayRoundCount.
    Add(m_values.newRoundCount);
    if (bet) Add(m_values.betRoundCount);
    switch (type) {
        case VQ_NEW_ROUND_NORMAL: break;
        case VQ_NEW_ROUND_REPLAY: Add(bet ? m_values.vegasReplayRoundCount : m_values.classicReplayRoundCount); break;
        case VQ_NEW_ROUND_WINNING_DEAL: Add(m_values.winningDealRoundCount); break;
        default: VQ_FATAL("round type error!");
    }
    Commit();
}

void VQUserData::SetNextProfitRound(int round) {
    m_values.nextProfitRound = round;
    Commit();
}

void VQUserData::SetAdjustReginEnd(int round) {
    m_values.adjustRegionEnd = round;
    Commit();
}

void VQUserData::SetAfterFirstTimeProfit() {
    m_values.firstTimeProfit = false;
    Commit();
}

void VQUserData::SetAfterFirstTimeLowChips() {
    m_values.firstTimeLowChips = false;
    Commit();
}

void VQUserData::SetReachBeginnerProtectMaxChip() {
    m_values.reachedBeginnerProtectMaxChips = true;
    SaveAndCommit();
}

void VQUserData::SetPlayingMode(VQGameMode mode) {
    m_values.playingMode = mode;
    Commit();
}

// Records and statistics

void VQUserData::UpdateRecord(bool vegas, int64_t score, int seconds, int moves) {
    RECORD record;
    record.recordTime = GetDateTimeStr(VQGetCurrentSeconds());
    record.score = score;
    record.seconds = seconds;
    record.moves = moves;
    (vegas ? m_values.vegasRecords : m_values.records).Insert(std::move(record));
    Commit();
}

// A lost round adds its score, time and moves as well; only wonRounds depends on `won`. A win with
// 300 points and a loss with 100 leave 2 played, 1 won and a total score of 400.
void VQUserData::UpdateStatistics(bool won, int score, int seconds, int moves) {
    Add(m_values.playedRounds);
    if (won) Add(m_values.wonRounds);
    Add(m_values.totalScore, score);
    Add(m_values.totalSeconds, seconds);
    Add(m_values.totalMoves, moves);
    Commit();
}

void VQUserData::ResetStatistics() {
    // The five counters are cleared together, because an average or a win rate taken from old and
    // new values mixed would be wrong. The records and vegasTotalScore stay.
    m_values.playedRounds = m_values.wonRounds = 0;
    m_values.totalScore = m_values.totalSeconds = m_values.totalMoves = 0;
    Commit();
}

void VQUserData::SetVegasAccumulatedScore(int score) {
    // The caller passes the new total; nothing is added up here.
    m_values.vegasTotalScore = score;
    Commit();
}

// Purchases

void VQUserData::SetIsPaid() {
    // This also ends the ads, since CanShowAd() tests the flag first.
    m_values.isPaid = true;
    SaveAndCommit();
}

void VQUserData::IncreasePayAmount(float amount) {
    m_values.paidAmount += amount;
    Commit();
}

// Raises only the running total of bought chips. The balance itself is m_values.chips, which
// IncreaseChips() raises.
void VQUserData::IncreaseBoughtChips(int64_t amount) {
    IncreaseBalance(m_values.boughtChips, amount);
}

void VQUserData::IncreaseBoughtGold(int64_t amount) {
    IncreaseBalance(m_values.boughtGold, amount);
}

void VQUserData::IncreaseBoughtBonusTime(int times) {
    Add(m_values.boughtBonusTime, times);
    Commit();
}

// The daily bonus

void VQUserData::UpdateRewardClaimTime() {
    m_values.rewardClaimTime = VQGetServerTime();
    SaveAndCommit();
}

void VQUserData::UpdateBuyRewardUpgradeTime() {
    // The start is set back by getTodayPassCount(): at server time 1000000 with a count of 3600,
    // 996400 is stored.
    m_values.rewardUpgradeTime = VQGetServerTime() - getTodayPassCount();
    // Zero wipes the claim that UpdateRewardClaimTime() stored, so the upgrade starts without one.
    m_values.rewardClaimTime = 0;
    SaveAndCommit();
}

void VQUserData::DisableUpgradeTime() {
    // Puts the start a whole period back, so that a period counted from it has just run out: at
    // server time 2000000 the result is 1395200.
    m_values.rewardUpgradeTime = SaturatingSubtract(VQGetServerTime(), kUpgradePeriod);
    SaveAndCommit();
}

void VQUserData::setRewardNewUpgradeLoginBounsStatus() {
    m_values.newUpgradeBonusRewarded = true;
    Commit();
}

// The starter pack

void VQUserData::setStarterPackPurchased() {
    // Nothing is saved here directly: resetStarterPackOpen() does it, so both fields must be set
    // before that call.
    m_values.starterPackPurchased = true;
    m_values.starterPackStartTime = 0;
    resetStarterPackOpen();
}

void VQUserData::setStarterPackStartTime(long time) {
    m_values.starterPackStartTime = static_cast<int>(time);
    SaveAndCommit();
}

void VQUserData::setStarterPackOpenFromSelectMode() {
    // Each way of opening the pack has a flag of its own, and setting one leaves the others alone.
    // They are cleared together by resetStarterPackOpen().
    m_values.starterPackOpenFromSelectMode = true;
    SaveAndCommit();
}

void VQUserData::setStarterPackOpenFromShortOfChips() {
    m_values.starterPackOpenFromShortOfChips = true;
    SaveAndCommit();
}

void VQUserData::setStarterPackOpenFromShortOfGolds() {
    m_values.starterPackOpenFromShortOfGolds = true;
    SaveAndCommit();
}

void VQUserData::resetStarterPackOpen() {
    m_values.starterPackOpenFromSelectMode = false;
    m_values.starterPackOpenFromShortOfChips = false;
    m_values.starterPackOpenFromShortOfGolds = false;
    SaveAndCommit();
}

// Ads and rewarded videos

bool VQUserData::CanShowAd() const {
    // A paid profile is answered without asking the configuration. For the others the limit is
    // inclusive, and replays and winning deals count too: with a minimum of 5, ads start when
    // newRoundCount reaches 5.
    return !m_values.isPaid &&
           m_values.newRoundCount >= VQGameRuntime::GetInstance()->GetDynConfig()->GetShowAdMinRound();
}

void VQUserData::SetShowRewardedVideoDate(const std::string& date) {
    // A new date does not restart the count for the day; ResetShowRewardedVideoTimes() has to be
    // called for that.
    m_values.rewardedVideoDate = date;
    Commit();
}

void VQUserData::IncreaseShowRewardedVideoTimes() {
    // The total over all days is not touched, as SetRewardedVideoTotalShowTimes() sets it as a
    // whole.
    Add(m_values.rewardedVideosToday);
    Commit();
}

void VQUserData::ResetShowRewardedVideoTimes() {
    m_values.rewardedVideosToday = 0;
    Commit();
}

void VQUserData::SetRewardedVideoTotalShowTimes(int times) {
    m_values.rewardedVideosInTotal = times;
    Commit();
}

// The prompts to rate and to update

bool VQUserData::CanRate() const {
    // A rating silences the prompt for one game version only, so the next version may ask again. A
    // refusal is not tied to a version: its pause carries over an update.
    return m_values.ratedVersions.count(VQGameNetwork::kGameVersion) == 0 &&
           HasPassed(kRatePromptPause, m_values.lastDenyRateTime);
}

bool VQUserData::CanShowUpdate() const {
    return HasPassed(kUpdatePromptPause, m_values.lastDenyUpdateTime);
}

void VQUserData::DoTryRate() {
    m_values.ratedVersions.insert(VQGameNetwork::kGameVersion);
    Commit();
}

void VQUserData::DenyRate() {
    m_values.lastDenyRateTime = VQGetCurrentSeconds();
    Commit();
}

void VQUserData::DenyUpdate() {
    m_values.lastDenyUpdateTime = VQGetCurrentSeconds();
    Commit();
}

// Quests

void VQUserData::RefreshServerTask(const Json::Value& tasks) {
    m_tasks.RefreshServerData(tasks);
    Commit();
}

bool VQUserData::NextTasks() {
    // The answer is kept while the profile is saved, which happens even if no tasks were started.
    const bool started = m_tasks.NextTasks();
    SaveAndCommit();
    return started;
}

void VQUserData::IncreaseTaskTriggerCount(int id, int64_t count) {
    m_tasks.IncreaseTriggerCount(id, count);
    Commit();
}

void VQUserData::SetTaskTriggerCount(int id, int64_t count) {
    m_tasks.SetTriggerCount(id, count);
    Commit();
}

bool VQUserData::ClaimTaskReward(int id) {
    const bool claimed = m_tasks.ClaimTaskReward(id);
    Commit();
    return claimed;
}

bool VQUserData::ClaimAllClearReward() {
    const bool claimed = m_tasks.ClaimAllClearReward();
    Commit();
    return claimed;
}

void VQUserData::ClearLastReward() {
    m_tasks.ClearLastReward();
    Commit();
}

// The account

void VQUserData::SetGroup(int group) {
    m_values.group = group;
    Commit();
}

void VQUserData::SetCreatedTimestamp(int time) {
    m_values.createdTimestamp = time;
    Commit();
}

void VQUserData::increaseNumberOfNetworkRequest() {
    // Count the request before its failure. Were the failure added first, a full attempt counter
    // would wipe it when both start again, and the failures could outnumber the requests.
    CountAttempt(m_values.networkRequests, m_values.failedNetworkRequests);
    OnDataUpdated();
}

void VQUserData::increaseNumberOfNetworkRequestFailure() {
    // Adds the failure alone; the request itself must already have been counted.
    Add(m_values.failedNetworkRequests);
    OnDataUpdated();
}

void VQUserData::increaseNumberOfLogin() {
    // Logins follow the same order as requests: first the login, then its lack of a network.
    CountAttempt(m_values.logins, m_values.loginsWithoutNetwork);
    OnDataUpdated();
}

void VQUserData::increaseNumberOfLoginWithoutNetworkConnection() {
    Add(m_values.loginsWithoutNetwork);
    OnDataUpdated();
}
