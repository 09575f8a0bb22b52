// The player's profile: currencies, progress, records, quests and the flags behind prompts and offers.
#pragma once

#include <map>

#include "Classes/BrushCore/Player/VQProfileValues.h"
#include "Classes/BrushCore/Player/VQUserDataBase.h"
#include "Classes/Logic/VQTaskData.h"

enum VQNewRoundType : int {
    VQ_NEW_ROUND_NORMAL = 0,
    VQ_NEW_ROUND_REPLAY = 1,
    VQ_NEW_ROUND_WINNING_DEAL = 2,
};

// Every change is stored at once and raises the data version, by which the newer of two copies is known. Changes
// to what the player has earned or bought also call Save(). GL thread only.
class VQUserData : public VQUserDataBase {
    struct Private {};

public:
    static std::shared_ptr<VQUserData> Create();
    explicit VQUserData(Private);

    // Reads the store, which must outlive this object. A damaged text is kept aside and the defaults apply.
    bool Init(IStore* store);
    bool Init();
    bool InitWithExistJson(IStore* store, const Json::Value& value);
    void Update(float dt);

    Json::Value toJSON() const override;
    // All or nothing. A copy older than this profile is ignored, which is no failure.
    bool Parse(const Json::Value& value) override;
    // A new player's profile, not a copy.
    std::shared_ptr<VQUserDataBase> Clone() const override;
    void OnDataUpdated() override;
    void OnSessionCleared() override {}

    // Has the save file replaced on the disk's thread, and uploads the profile. True once both are under way.
    bool Save();
    bool Load();
    static std::string GetFilePath();

    std::string GetUserID() const;
    int64_t GetDataVersion() const { return m_values.dataVersion; }

    // Currencies and level. An increase must not be negative; a decrease has no floor.
    int64_t GetChips() const { return m_values.chips; }
    int64_t GetGold() const { return m_values.gold; }
    int GetCurrentExp() const { return m_values.exp; }
    int GetCurrentLevel() const { return m_values.level; }
    bool isSchemeTypeUnlockedByCrystal(VQDeskSchemeType scheme) const;
    void IncreaseChips(int64_t amount);
    void IncreaseGold(int64_t amount);
    void DecreaseChips(int64_t amount);
    void DecreaseGold(int64_t amount);
    void SetCurrentExp(int exp);
    void SetCurrentLevel(int level);
    void insertUnlockSchemeTypesByCrystal(VQDeskSchemeType scheme);

    // The counters that steer the deals
    int GetNewRoundCount() const { return m_values.newRoundCount; }
    int GetBetRoundCount() const { return m_values.betRoundCount; }
    int GetClassicReplayRoundCount() const { return m_values.classicReplayRoundCount; }
    int GetVegasReplayRoundCount() const { return m_values.vegasReplayRoundCount; }
    int GetWinningDealRoundCount() const { return m_values.winningDealRoundCount; }
    bool IsProfitRound() const { return m_values.betRoundCount == m_values.nextProfitRound; }
    bool IsAdjustRegionEnd() const { return m_values.betRoundCount >= m_values.adjustRegionEnd; }
    bool IsFirstTimeProfit() const { return m_values.firstTimeProfit; }
    bool IsFirstTimeLowChips() const { return m_values.firstTimeLowChips; }
    bool HasReachedBeginnerProtectMaxChips() const { return m_values.reachedBeginnerProtectMaxChips; }
    VQGameMode GetPlayingMode() const { return m_values.playingMode; }
    void IncreaseRoundCount(bool bet, VQNewRoundType type);
    void SetNextProfitRound(int round);
    void SetAdjustReginEnd(int round);
    void SetAfterFirstTimeProfit();
    void SetAfterFirstTimeLowChips();
    void SetReachBeginnerProtectMaxChip();
    void SetPlayingMode(VQGameMode mode);

    // Records and statistics
    const std::vector<RECORD>& GetRecords() const { return m_values.records.records; }
    const std::vector<RECORD>& GetVegasRecords() const { return m_values.vegasRecords.records; }
    int GetVegasAccumulatedScore() const { return m_values.vegasTotalScore; }
    int GetPlayedRoundNum() const { return m_values.playedRounds; }
    int GetWonRoundNum() const { return m_values.wonRounds; }
    int GetTotalScore() const { return m_values.totalScore; }
    int GetTotalTime() const { return m_values.totalSeconds; }
    int GetTotalMoves() const { return m_values.totalMoves; }
    void UpdateRecord(bool vegas, int64_t score, int seconds, int moves);
    void UpdateStatistics(bool won, int score, int seconds, int moves);
    void ResetStatistics();
    void SetVegasAccumulatedScore(int score);

    // Purchases
    bool GetIsPaid() const { return m_values.isPaid; }
    float GetPaidAmount() const { return m_values.paidAmount; }
    int64_t GetBoughtChips() const { return m_values.boughtChips; }
    int64_t GetBoughtGold() const { return m_values.boughtGold; }
    int GetBoughtBonusTime() const { return m_values.boughtBonusTime; }
    void SetIsPaid();
    void IncreasePayAmount(float amount);
    void IncreaseBoughtChips(int64_t amount);
    void IncreaseBoughtGold(int64_t amount);
    void IncreaseBoughtBonusTime(int times);

    // The daily bonus; times are the server's.
    int GetRewardClaimTime() const { return m_values.rewardClaimTime; }
    int GetBuyRewardUpgradeTime() const { return m_values.rewardUpgradeTime; }
    bool getRewardNewUpgradeLoginBounsStatus() const { return m_values.newUpgradeBonusRewarded; }
    void UpdateRewardClaimTime();
    // Starts the upgrade period at today's midnight and makes the bonus claimable.
    void UpdateBuyRewardUpgradeTime();
    // Ends the upgrade period.
    void DisableUpgradeTime();
    void setRewardNewUpgradeLoginBounsStatus();

    // The starter pack
    bool getStarterPackPurchased() const { return m_values.starterPackPurchased; }
    int getStarterPackStartTime() const { return m_values.starterPackStartTime; }
    bool getStarterPackOpenFromSelectMode() const { return m_values.starterPackOpenFromSelectMode; }
    bool getStarterPackOpenFromShortOfChips() const { return m_values.starterPackOpenFromShortOfChips; }
    bool getStarterPackOpenFromShortOfGolds() const { return m_values.starterPackOpenFromShortOfGolds; }
    void setStarterPackPurchased();
    void setStarterPackStartTime(long time);
    void setStarterPackOpenFromSelectMode();
    void setStarterPackOpenFromShortOfChips();
    void setStarterPackOpenFromShortOfGolds();
    void resetStarterPackOpen();

    // Ads and rewarded videos
    bool CanShowAd() const;
    const std::string& GetShowRewardedVideoDate() const { return m_values.rewardedVideoDate; }
    int GetShowRewardedVideoTimes() const { return m_values.rewardedVideosToday; }
    int GetRewardedVideoTotalShowTimes() const { return m_values.rewardedVideosInTotal; }
    void SetShowRewardedVideoDate(const std::string& date);
    void IncreaseShowRewardedVideoTimes();
    void ResetShowRewardedVideoTimes();
    void SetRewardedVideoTotalShowTimes(int times);

    // The prompts to rate and to update
    bool CanRate() const;
    bool CanShowUpdate() const;
    void DoTryRate();
    void DenyRate();
    void DenyUpdate();

    // Quests
    const VQTaskData& GetTaskData() const { return m_tasks; }
    const TASK_DATA* GetTaskData(int id) const { return m_tasks.GetTaskData(id); }
    std::map<int, TASK_DATA> GetTaskDataMap() const { return m_tasks.GetTaskDataMap(); }
    int GetTaskExpireTime() const { return m_tasks.GetExpireTime(); }
    void RefreshServerTask(const Json::Value& tasks);
    bool NextTasks();
    void IncreaseTaskTriggerCount(int id, int64_t count);
    void SetTaskTriggerCount(int id, int64_t count);
    bool ClaimTaskReward(int id);
    bool ClaimAllClearReward();
    void ClearLastReward();

    // The account. The four counters leave the data version alone, or every login would outdate the server's copy.
    int GetGroup() const { return m_values.group; }
    int GetCreatedTimestamp() const { return m_values.createdTimestamp; }
    int GetFirstLoginTime() const { return m_values.firstLoginTime; }
    int64_t GetNumberOfNetworkRequest() const { return m_values.networkRequests; }
    int64_t GetNumberOfNetworkRequestFailure() const { return m_values.failedNetworkRequests; }
    int64_t GetNumberOfLogin() const { return m_values.logins; }
    int64_t GetNumberOfLoginWithoutNetworkConnection() const { return m_values.loginsWithoutNetwork; }
    void SetGroup(int group);
    void SetCreatedTimestamp(int time);
    void increaseNumberOfNetworkRequest();
    void increaseNumberOfNetworkRequestFailure();
    void increaseNumberOfLogin();
    void increaseNumberOfLoginWithoutNetworkConnection();

private:
    // Every change ends in one of these.
    void Commit();
    void SaveAndCommit();

    void IncreaseBalance(int64_t& balance, int64_t amount);
    void UpdateFirstLoginTime();

    VQProfileValues m_values;
    VQTaskData m_tasks;
    int m_frameTime = 0;  // the wall-clock second of the latest frame; not stored
};
