// What the game server may tune with every login; its JSON also carries the server's copies of ten tables.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/BrushCore/Storage/JsonStreaming.h"

class IStore;

// The daily bonus's periods, in seconds.
struct VQLoginRewardConfig : JsonRecord {
    int upgradeDuration = 604800;
    int coolDown = 14400;

    void Fields(JsonFields& field) override;
    bool Parse(const Json::Value& value) override;
};

class VQDynConfig : public IJsonSerializable, public JsonStreaming, public std::enable_shared_from_this<VQDynConfig> {
    struct Private {};

public:
    static std::shared_ptr<VQDynConfig> Create();
    explicit VQDynConfig(Private);

    // Reads the store, which must outlive this object. The runtime's tables must be loaded by now.
    bool Init(IStore* store);
    void Save();
    // Takes a login reply's "config" and saves.
    void AddConfig(const Json::Value& config);

    Json::Value toJSON() const override;
    // Absent keys change nothing. A value or table that does not fit is skipped, and makes the result false.
    bool Parse(const Json::Value& value) override;
    void Fields(JsonFields& field);

    // Ads; times are in seconds.
    int GetAdInterval() const { return m_adInterval; }
    int GetAdStartupInterval() const { return m_adStartupInterval; }
    int GetShowAdMinLevel() const { return m_showAdMinLevel; }
    int GetShowAdMinRound() const { return m_showAdMinRound; }
    int getLoadingAdTimeout() const { return m_loadingAdTimeout; }
    bool getBannerAdEnabled() const { return m_bannerAdEnabled; }
    int getAdmoFloorMode() const { return m_admobFloorMode; }
    const std::vector<std::string>& GetAdmobInterstitialUnitIds() const { return m_admobUnits; }
    const std::vector<std::string>& GetAdmobBannerUnitIds() const { return m_bannerUnits; }
    const std::vector<int>& GetAdmobUnitsIntervals() const { return m_adPacing.intervals; }
    const std::vector<int>& GetAdmobUnitsCounts() const { return m_adPacing.counts; }

    // Economy
    const VQLoginRewardConfig& GetLoginRewardConfig() const { return m_loginReward; }
    int GetBetRewardRate() const { return m_betRewardRate; }
    int GetAddOneFlipPriceRate() const { return m_addOneFlipPriceRate; }
    int GetShufflePriceRate() const { return m_shufflePriceRate; }
    int GetFreeCardPriceRate() const { return m_freeCardPriceRate; }
    int GetSpecialBetThreshold() const { return m_specialBetThreshold; }
    int GetSpecialBetExpRate() const { return m_specialBetExpRate; }

    // Rounds
    bool GetCanUseItemInClassicMode() const { return m_canUseItemInClassicMode; }
    bool GetBasicLevelInforTop() const { return m_basicLevelInforTop; }
    bool GetAddExpEvenNoWin() const { return m_addExpEvenNoWin; }

    // Deals
    int GetAdjustRound() const { return m_adjustRound; }
    int GetMaxSolvable() const { return m_maxSolvable; }
    int GetMinSolvable() const { return m_minSolvable; }
    float GetSolvableFallRate() const { return m_solvableFallRate; }
    int GetBeginnerProtectMaxChips() const { return m_beginnerProtectMaxChips; }
    int GetBeginnerProtectMaxRound1() const { return m_beginnerProtectMaxRound1; }
    int GetBeginnerProtectMaxRound2() const { return m_beginnerProtectMaxRound2; }
    int GetBeginnerProtectCard1() const { return m_beginnerProtectCard1; }
    int GetBeginnerProtectCard2() const { return m_beginnerProtectCard2; }
    bool GetBeginnerProtectEnable() const { return m_beginnerProtectEnable; }

    // These do not save.
    void SetAdInterval(int seconds) { m_adInterval = seconds; }
    void SetAdStartupInterval(int seconds) { m_adStartupInterval = seconds; }
    void SetMaxSolvable(int percent) { m_maxSolvable = percent; }
    void SetMinSolvable(int percent) { m_minSolvable = percent; }
    void SetSolvableFallRate(float rate) { m_solvableFallRate = rate; }

private:
    // One of each for every ad unit; in JSON, an array of {"interval", "count"}.
    struct AdPacing {
        std::vector<int> intervals;
        std::vector<int> counts;

        Json::Value toJSON() const;
        bool Parse(const Json::Value& units);
    };

    IStore* m_store = nullptr;

    int m_adInterval = 10;
    int m_adStartupInterval = 0;
    int m_showAdMinLevel = 1;
    int m_showAdMinRound = 8;
    int m_loadingAdTimeout = 5;
    bool m_bannerAdEnabled = false;
    int m_admobFloorMode = 3;
    std::vector<std::string> m_admobUnits;
    std::vector<std::string> m_bannerUnits;
    AdPacing m_adPacing;

    VQLoginRewardConfig m_loginReward;
    int m_betRewardRate = 50;
    int m_addOneFlipPriceRate = 65;
    int m_shufflePriceRate = 75;
    int m_freeCardPriceRate = 22;
    int m_specialBetThreshold;
    int m_specialBetExpRate = 500;

    bool m_canUseItemInClassicMode = true;
    bool m_basicLevelInforTop = true;
    bool m_addExpEvenNoWin = true;

    int m_adjustRound = 20;
    int m_maxSolvable = 100;
    int m_minSolvable = 40;
    float m_solvableFallRate = 3;
    int m_beginnerProtectMaxChips = 10000;
    int m_beginnerProtectMaxRound1 = 15;
    int m_beginnerProtectMaxRound2 = 25;
    int m_beginnerProtectCard1 = 19;
    int m_beginnerProtectCard2 = 7;
    bool m_beginnerProtectEnable;
};
