// The facade through which an application uses the SDK: device facts, tracking, ads, videos and the message queue.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libKelSDK/core/KelPlatformTypes.h"
#include "libKelSDK/core/KelSDKListeners.h"
#include "libKelSDK/core/ads/KelRewardedVideoAbstraction.h"
#include "libKelSDK/core/noncopyable.h"

class KelAdController;
class KelMessageQueue;
class KelPlatformUtil;

// The application calls it on the GL thread. Java threads may fetch the listeners, the ad controller and the queue.
// Listeners are not owned and must outlive their last callback.
class KelSDKUtil : public kelsdk::noncopyable {
public:
    static KelSDKUtil* getInstance();

    KelSDKUtil();
    ~KelSDKUtil() override;

    // False, changing nothing, for a null listener.
    bool Init(KelSDKUtilListener* listener);

    // Of each of these three, the first call wins.
    void SetInterstitialAdListener(KelInterstitialAdListener* listener);
    void SetRewardedVideoListener(KelRewardedVideoListener* listener);
    void SetRewardedVideoAbstraction(const std::string& provider);

    KelSDKUtilListener* GetListener() const { return m_listener; }
    KelAdListener* GetAdListener() const;
    KelInterstitialAdListener* GetInterstitialAdListener() const { return m_interstitialListener; }
    KelRewardedVideoListener* GetRewardedVideoListener() const { return m_rewardedVideoListener; }
    KelRewardedVideoAbstraction* GetRewardedVideoAbstraction() const { return m_rewardedVideo.get(); }
    KelAdController* GetAdController() const { return m_adController.get(); }
    KelGameOptions* GetGameOptions() const { return m_gameOptions.get(); }
    KelMessageQueue* GetMessageQueue() const { return m_messageQueue.get(); }
    const KELPACKAGE_INFO& GetPackageInfo() const { return m_packageInfo; }

    // From any thread: `fn` runs in the next HandleMessages, which the application calls each frame on the GL thread.
    void SafeAsyncCall(std::function<void()> fn);
    void HandleMessages();

    // Ads. A `flag` comes back unchanged in the listeners' callbacks.
    void SetEnableAD(bool enable);
    void SetCrossPromoteEnabled(bool enable);
    void SetChannelWeight(const char* channel, int weight);
    void initAdmob(const std::vector<std::string>& unitIds, int floorMode, const std::string& unitsConfig,
                   const std::string& defaultUnitId, const std::string& defaultUnitConfig,
                   const std::vector<std::string>& bannerUnitIds, const std::string& defaultBannerUnitId);
    void initChartboost(const std::string& appId, const std::string& appSignature);
    void PrepareAD();
    // Null when ads are disabled or no channel has any weight.
    const char* TryPickAvailableAdChannel();
    void ShowAD(int flag);
    void ShowADWhenReady(int flag);
    void ShowCrossPromoteAD(KEL_AD_SHOW_LOCATION location, int flag);
    void ShowBannerAdByAdmob(bool inLandscape, bool inPortrait);
    void HideBannerAdByAdmob();
    std::vector<int> queryBannerAdStateByAdmob();

    // Straight to the platform; KelPlatformUtil describes them.
    std::string GetUniqueUserId() const;
    std::string GetDeviceModel() const;
    std::string GetOSType() const;
    std::string GetOSVersion() const;
    std::string GetLanguage() const;
    std::string GetDeviceCode() const;
    std::string GetPackageName() const;
    std::string GenerateGUID() const;
    std::string GetAndroidId() const;
    std::string GetIP() const;
    std::string GetRegion() const;
    std::string GetIdfa() const;
    std::string GetIdfv() const;
    std::string GetGaid() const;
    std::string GetPlatform() const;
    bool isNetworkConnected() const;
    void SetPnValue(const std::string& key, const PnValue& value, PN_VALUE_TYPE type, bool flag);
    void SetPnUserValue(const std::string& userId, PN_USER_FIELD field, const PnValue& value, bool flag);
    void SendPnToUser(const std::string& friendId, const std::string& type, const std::string& data,
                      const std::string& alert);
    void TrackEventLaunch();
    void TrackEventLogin(const char* userId);
    void TrackEventLevel(const char* userId, const char* level);
    void TrackEvent(const char* name, const std::map<std::string, std::string>& params);
    void ParseGameOptions(const std::vector<std::string>& options);
    void kelNsLog(const std::string& text);
    void ShowCrossPromoteADByChannel(const char* channel, KEL_AD_SHOW_LOCATION location, int flag);
    void ShowAdByChannel(const char* channel, int flag);
    void ShowAdWhenReady(const char* channel, int flag);
    bool FetchPackageInfo(KELPACKAGE_INFO* info);
    void ShowBannerAdByChannel(const char* channel, bool inLandscape, bool inPortrait);
    void HideBannerAdByChannel(const char* channel);
    std::vector<int> queryBannerAdStateByChannel(const char* channel);
    virtual bool AddSkipBackupAttributeToItemAtPath(const char* path);

private:
    void ReportNoAdChannel(int flag);

    std::unique_ptr<KelGameOptions> m_gameOptions;
    std::unique_ptr<KelMessageQueue> m_messageQueue;
    std::atomic<KelSDKUtilListener*> m_listener{nullptr};
    std::unique_ptr<KelAdController> m_adController;
    KELPACKAGE_INFO m_packageInfo;
    std::unique_ptr<KelRewardedVideoAbstraction> m_rewardedVideo;
    std::atomic<KelRewardedVideoListener*> m_rewardedVideoListener{nullptr};
    std::atomic<KelInterstitialAdListener*> m_interstitialListener{nullptr};
    std::unique_ptr<KelPlatformUtil> m_platform;
};
