// Whether the player may watch a video for a reward, and what it pays.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "libKelSDK/core/noncopyable.h"

struct VQRewardedVideoReward {
    static constexpr const char* kChip = "chip";
    static constexpr const char* kCrystal = "crystal";

    std::string kind;
    int amount = 0;
};

class VQRewardedVideoLogic : private kelsdk::noncopyable {
public:
    // Reads the runtime's game configuration table.
    bool Init();

    bool CanSee();
    // Does nothing unless a video is ready.
    void Show();
    // A video was started and has not been rewarded yet.
    bool IsShowing() const { return m_showing; }

    // kChip or kCrystal fixes the kind of the next rewards; anything else leaves it to chance.
    void SetRewardKind(const std::string& kind) { m_rewardKind = kind; }
    // Where the video was offered, for analytics.
    void SetTag(const std::string& tag) { m_tag = tag; }
    void GenerateReward();
    const VQRewardedVideoReward& GetReward() const { return m_reward; }
    bool GiveReward();

    bool IsThisUserCanSeeRewardedVideo() const;
    int GetRewardedVideoMaxShowTime() const;
    bool IsReachTodayMaxShowTimes() const;
    void UpdateTodayShowRewardedVideoTimes();

private:
    void LogReward(int chips, int gold) const;

    VQRewardedVideoReward m_reward;
    std::map<int, int> m_maxShowTimes{{1, 30}, {2, 60}};  // by days since the first login
    std::vector<std::string> m_rewardSequence{"chip", "chip", "crystal"};
    std::string m_rewardKind;
    int m_chipBase = 100;
    int m_chipsPerLevel = 10;
    int m_goldMin = 5;
    int m_goldMax = 15;
    bool m_showing = false;
    std::string m_tag;
};
