// The game's central object: it owns the player's data, the tables, the logic modules and the current round.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <json/forwards.h>

#include "Classes/BrushCore/Runtime/IGameSession.h"
#include "Classes/BrushCore/Storage/VQDBDataType.h"
#include "Classes/Rounds/VQPokerLevelType.h"
#include "Classes/Tables/VQGameTypes.h"
#include "libKelSDK/core/KelSDKListeners.h"

class IStore;
class BetEntry;
class BetEntryClassic;
class BetEntryVegas;
struct KelAppEvent;
class StarterPackEntry;
class VQAutoTest;
class VQBetListClassicTable;
class VQBetListVegasTable;
class VQCardFactoryTable;
class VQDynConfig;
class VQGameConfigTable;
class VQGameMessages;
class VQLanguageLogic;
class VQLevelFactory;
class VQLocalNotificationLogic;
class VQLogicRewardLogic;
class VQMerchandiseTable;
class VQPlayerLevelLogic;
class VQPlayerLevelTable;
class VQPokerLevel;
class VQRewardedVideoLogic;
class VQScratcherTable;
class VQSetting;
class VQShopTable;
class VQStarterPackTable;
class VQStringTable;
class VQTaskLogic;
class VQTaskRewardTable;
class VQTaskTable;
class VQThemeClassicTable;
class VQThemeConfigTable;
class VQThemeVegasTable;
class VQUserData;
class VQWheelTable;
class VQWinRateTable;

// GL thread only, but for the SDK's listener operations, which hand their work over to it.
class VQGameRuntime : public IGameSession,
                      public KelSDKUtilListener,
                      public KelAdListener,
                      public KelRewardedVideoListener,
                      public KelInterstitialAdListener {
    template <typename T>
    using Shared = std::shared_ptr<T>;

public:
    using AdCallback = std::function<void(bool shown)>;

    static Shared<VQGameRuntime> Create();
    // Creates and initialises the runtime on first use; a failure to do so ends the process.
    static const Shared<VQGameRuntime>& GetInstance();

    VQGameRuntime();
    ~VQGameRuntime() override;

    // Life cycle (VQGameRuntime.cpp, VQGameRuntimeStartUp.cpp)

    bool Init();
    bool PostInit();
    void Update(float dt);
    void DidFinishLaunching();
    void DidEnterBackground();
    void WillEnterForeground();
    // Called on either side of the first screen's start.
    void BeforEnterGame();
    void AfterEnterGame();
    void RegisterLocalNotifications();
    void ClearLocalNotifications();
    // Opens a mail to the support address.
    void ContactUS(const char* text);
    // The player is leaving to rate the game, and comes back without an interstitial.
    void SetTryingRate(bool trying) { m_tryingRate = trying; }
    bool getIsGameInBackgroud() const { return m_inBackground; }
    float GetRunningTime() const { return m_runningTime; }
    // The database existed before this start.
    bool IsExistingUser() const { return m_existingUser; }
    void OnSessionCleared() override {}

    // Login, server time and analytics (VQGameRuntimeLogin.cpp)

    bool InitUserDataByUserId(const std::string& userId);
    bool PostInitUserData();
    // The server has answered, or the flavour has none.
    bool IsLoginDone() const { return m_loginDone; }
    // Seconds since 1970 by the server's clock, which setting the device's clock does not move.
    int GetServerTime() const;
    const std::string& GetServerAddress() const { return m_serverAddress; }
    // Asks for a new quest set when the player has none.
    void TryTaskAgain();
    // Shows the update dialog, once, when the server announced a newer version.
    void CheckNewVersion();
    void LogEvent(const KelAppEvent& event) const;
    void LogBISessionStart(bool newUser) const;
    void LogBISessionEnd() const;

    // Rounds (VQGameRuntimeLevels.cpp)

    // A level bound to the store, the profile and the settings; neither started nor made the current one.
    Shared<VQPokerLevel> CreatePokerLevel(VQPokerLevelType type, VQDeskSchemeType scheme);
    // These take the stake, deal and show the table. Without the chips for the stake they do nothing.
    void StartClassicGame(int themeId, Shared<const BetEntryClassic> bet, VQDeskSchemeType scheme, bool fromIcon);
    void StartVegasGame(int themeId, Shared<const BetEntryVegas> bet, bool draw3, VQDeskSchemeType scheme,
                        bool fromIcon);
    void StartBasicGame();
    // Makes the round that was running when the last process ended the current level; false when there was none.
    bool RetriveLastLevel();
    void EndGame();
    bool CanAffordBet(const Shared<const BetEntry>& bet) const;
    void SwitchPlayingMode(VQGameMode mode);
    void PlayMusicForMode(VQGameMode mode);

    // Themes (VQGameRuntimeThemes.cpp). A scheme or index that the flavour lacks ends the process.

    int getIndexFromScheme(bool vegas, VQDeskSchemeType scheme) const;
    VQDeskSchemeType getSchemeFromIndex(bool vegas, int index) const;
    bool isVegasScheme(VQDeskSchemeType scheme) const;
    bool isThemeUnlocked(bool vegas, VQDeskSchemeType scheme) const;

    // Ads (VQGameRuntimeAds.cpp)

    // Asks for an interstitial under a VQAdPlacement name. `callback`, which may be empty, runs exactly once: at once
    // when the request is refused, else in a frame after the ad has ended.
    void TryShowAd(bool whenReady, const std::string& placement, AdCallback callback);
    bool CanShowBannerAd() const;
    void TouchAdTimer();
    void ClearAdTimer() { m_adTimer = 0; }
    // The wall clock when the last interstitial was shown.
    int GetAdTimer() const { return m_adTimer; }
    // The unit's place among the configured ones, from 1; 0 for an unknown unit.
    int GetAdmobUnitFloorRank(const std::string& unitId) const;
    std::string getAdmobInterstitialUnitsConfigs() const;
    std::string getDefaultAdmobInterstitialUnitConfig() const;

    // The SDK's listeners: any thread.

    std::unique_ptr<KelGameOptions> CreateGameOptions() override { return nullptr; }
    KelAdListener* GetAdListener() override { return this; }
    bool CanShowAdImmediately() override { return true; }
    void OnAdFinished(const char* channel, int flag, KEL_AD_SHOW_RESULTS result) override;
    // An ad counts only once it has finished.
    void OnAdShowed(const char* /*channel*/, int /*flag*/) {}
    void onShowAdSucceeded(const std::string& channel, int flag, const std::string& unitId,
                           const std::vector<int>& loadedUnitIds) override;
    void onShowAdFailed(const std::string& channel, int flag) override;
    void onTryLoadAd(const std::string& channel, const std::string& unitId) override;
    void onLoadAdSucceeded(const std::string& channel, const std::string& unitId, int loadTime) override;
    void onLoadAdFailed(const std::string& channel, const std::string& unitId, const std::string& reason) override;
    void onRewardedVideoBegin() override;
    void onRewardedVideoEnd() override;
    void onRewardedVideoFinished() override;

    // What it owns. Only the current level may be empty.

    const Shared<VQUserData>& GetUserData() const { return m_userData; }
    const Shared<VQSetting>& GetSetting() const { return m_setting; }
    const Shared<VQDynConfig>& GetDynConfig() const { return m_dynConfig; }
    const Shared<VQGameMessages>& GetMessages() const { return m_messages; }
    const Shared<VQPokerLevel>& GetCurrentLevel() const { return m_currentLevel; }
    const Shared<VQLevelFactory>& GetLevelFactory() const { return m_levelFactory; }
    const Shared<VQAutoTest>& GetAutoTest() const { return m_autoTest; }

    const Shared<VQPlayerLevelLogic>& GetPlayerLevelLogic() const { return m_playerLevelLogic; }
    const Shared<VQLogicRewardLogic>& GetRewardLogic() const { return m_rewardLogic; }
    const Shared<VQTaskLogic>& GetTaskLogic() const { return m_taskLogic; }
    const Shared<VQLocalNotificationLogic>& GetLocalNotificationLogic() const { return m_localNotificationLogic; }
    const Shared<VQRewardedVideoLogic>& GetRewardedVideoLogic() const { return m_rewardedVideoLogic; }
    const Shared<VQLanguageLogic>& GetLanguageLogic() const { return m_languageLogic; }

    const Shared<VQPlayerLevelTable>& GetPlayerLevelTable() const { return m_playerLevelTable; }
    const Shared<VQBetListVegasTable>& GetBetListVegasTable() const { return m_betListVegasTable; }
    const Shared<VQBetListClassicTable>& GetBetListClassicTable() const { return m_betListClassicTable; }
    const Shared<VQWheelTable>& GetWheelTable() const { return m_wheelTable; }
    const Shared<VQMerchandiseTable>& GetMerchandiseTable() const { return m_merchandiseTable; }
    const Shared<VQCardFactoryTable>& GetCardFactoryTable() const { return m_cardFactoryTable; }
    const Shared<VQStarterPackTable>& GetStarterPackTable() const { return m_starterPackTable; }
    const Shared<VQShopTable>& GetShopTable() const { return m_shopTable; }
    const Shared<VQThemeClassicTable>& GetThemeClassicTable() const { return m_themeClassicTable; }
    const Shared<VQThemeVegasTable>& GetThemeVegasTable() const { return m_themeVegasTable; }
    const Shared<VQScratcherTable>& GetScratcherTable() const { return m_scratcherTable; }
    const Shared<VQGameConfigTable>& GetGameConfigTable() const { return m_gameConfigTable; }
    const Shared<VQTaskTable>& GetTaskTable() const { return m_taskTable; }
    const Shared<VQTaskRewardTable>& GetTaskRewardTable() const { return m_taskRewardTable; }
    const Shared<VQWinRateTable>& GetWinRateTable() const { return m_winRateTable; }
    const Shared<VQThemeConfigTable>& GetThemeConfigTable() const { return m_themeConfigTable; }
    const Shared<VQStringTable>& GetStringTable() const { return m_stringTable; }
    Shared<const StarterPackEntry> getStarterPackEntry() const;

private:
    struct NewVersion {
        bool announced = false;
        bool forceUpgrade = false;
        std::string url;
    };

    static constexpr int kNoDeadline = -1;

    static IStore* Store(VQ_DBDATA_TYPE key);

    bool LoadTables();
    void InitAdNetworks();
    void InitRewardedVideo();
    void InitLogic();

    void SendLogin();
    void OnLoginReply(bool success, const Json::Value& reply, int sentAt);
    // True for a player whom the server did not know.
    bool ApplyLoginReply(const Json::Value& reply);
    void CheckLoginDeadline();
    void LogLogin(bool success, bool timeout, int duration) const;
    // Takes the reply's "time" for that of boot time `sentAt`; false when it has none.
    bool SetServerTime(const Json::Value& reply, int sentAt);
    void AnnounceLogin();
    Json::Value HeldTaskIds() const;

    void TakeStake(const BetEntry& bet);
    void ShowCurrentLevel();

    void FinishAd(int flag, KEL_AD_SHOW_RESULTS result);
    void logTryShowAd(const std::string& attemptId, const std::string& placement, float sinceLastAd,
                      const std::string& levelFlag) const;
    std::string PlayLevelFlag() const;

    Shared<VQUserData> m_userData;
    Shared<VQSetting> m_setting;
    Shared<VQGameMessages> m_messages;
    Shared<VQDynConfig> m_dynConfig;
    Shared<VQPlayerLevelTable> m_playerLevelTable;
    Shared<VQPlayerLevelLogic> m_playerLevelLogic;
    Shared<VQLogicRewardLogic> m_rewardLogic;
    Shared<VQTaskLogic> m_taskLogic;
    Shared<VQLocalNotificationLogic> m_localNotificationLogic;
    Shared<VQRewardedVideoLogic> m_rewardedVideoLogic;
    Shared<VQLanguageLogic> m_languageLogic;
    Shared<VQBetListVegasTable> m_betListVegasTable;
    Shared<VQBetListClassicTable> m_betListClassicTable;
    Shared<VQWheelTable> m_wheelTable;
    Shared<VQMerchandiseTable> m_merchandiseTable;
    Shared<VQCardFactoryTable> m_cardFactoryTable;
    Shared<VQLevelFactory> m_levelFactory;
    Shared<VQStarterPackTable> m_starterPackTable;
    Shared<VQShopTable> m_shopTable;
    Shared<VQThemeClassicTable> m_themeClassicTable;
    Shared<VQThemeVegasTable> m_themeVegasTable;
    Shared<VQScratcherTable> m_scratcherTable;
    Shared<VQGameConfigTable> m_gameConfigTable;
    Shared<VQTaskTable> m_taskTable;
    Shared<VQTaskRewardTable> m_taskRewardTable;
    Shared<VQWinRateTable> m_winRateTable;
    Shared<VQThemeConfigTable> m_themeConfigTable;
    Shared<VQStringTable> m_stringTable;
    Shared<VQAutoTest> m_autoTest;
    Shared<VQPokerLevel> m_currentLevel;

    bool m_existingUser = false;
    bool m_inBackground = false;
    bool m_tryingRate = false;
    float m_runningTime = 0;     // The sum of the frames' seconds.
    float m_foregroundMark = 0;  // The running time at the last return to the foreground.

    std::string m_serverAddress;
    bool m_loginDone = false;
    int m_serverTimeAtLogin = 0;
    int m_bootTimeAtLogin = 0;
    int m_loginDeadline = kNoDeadline;  // In server time.
    NewVersion m_newVersion;

    int m_adTimer = 0;
    AdCallback m_pendingAdCallback;
    bool m_adShowing = false;
    bool m_whenReadyAd = false;
    bool m_skipForegroundAd = false;
    float m_lastAdEnd = 0;  // In running time.
    float m_sinceLastAd = 0;
    std::string m_lastPlacement;
};
