// Everything that the SDK asks of the operating system and of the services on it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libKelSDK/core/KelPlatformTypes.h"
#include "libKelSDK/core/ads/KelConstants.h"

class KelPlatformUtil {
public:
    // Defined by the platform that is linked in.
    static std::unique_ptr<KelPlatformUtil> Create();

    virtual ~KelPlatformUtil() = default;

    // The device. The user id is 32 hexadecimal digits that stay the same for a device.
    virtual std::string GetUniqueUserId() const = 0;
    virtual std::string GetDeviceModel() const = 0;
    virtual std::string GetOSType() const = 0;
    virtual std::string GetOSVersion() const = 0;
    virtual std::string GetLanguage() const = 0;
    virtual std::string GetDeviceCode() const = 0;
    virtual std::string GetPackageName() const = 0;
    virtual std::string GenerateGUID() const = 0;
    virtual std::string GetAndroidId() const = 0;
    virtual std::string GetIP() const = 0;
    virtual std::string GetRegion() const = 0;
    virtual std::string GetIdfa() const = 0;
    virtual std::string GetIdfv() const = 0;
    virtual std::string GetGaid() const = 0;
    virtual std::string GetPlatform() const = 0;
    virtual bool isNetworkConnected() const = 0;

    // Push notifications.
    virtual void SetPnValue(const std::string& key, const PnValue& value, PN_VALUE_TYPE type, bool flag) = 0;
    virtual void SetPnUserValue(const std::string& userId, PN_USER_FIELD field, const PnValue& value, bool flag) = 0;
    virtual void SendPnToUser(const std::string& friendId, const std::string& type, const std::string& data,
                              const std::string& alert) = 0;

    // Tracking.
    virtual void TrackEventLaunch() = 0;
    virtual void TrackEventLogin(const char* userId) = 0;
    virtual void TrackEventLevel(const char* userId, const char* level) = 0;
    virtual void TrackEvent(const char* name, const std::map<std::string, std::string>& params) = 0;

    // The application.
    virtual void ParseGameOptions(const std::vector<std::string>& options) = 0;
    virtual void kelNsLog(const std::string& text) = 0;
    virtual bool FetchPackageInfo(KELPACKAGE_INFO* info) = 0;
    virtual bool AddSkipBackupAttributeToItemAtPath(const char* path) = 0;

    // Ads. The outcome of a request arrives later, through the facade's listeners.
    virtual void initAdmob(const std::vector<std::string>& unitIds, int floorMode, const std::string& unitsConfig,
                           const std::string& defaultUnitId, const std::string& defaultUnitConfig,
                           const std::vector<std::string>& bannerUnitIds, const std::string& defaultBannerUnitId) = 0;
    virtual void initChartboost(const std::string& appId, const std::string& appSignature) = 0;
    virtual void loadAd() = 0;
    virtual void ShowCrossPromoteADByChannel(const char* channel, KEL_AD_SHOW_LOCATION location, int flag) = 0;
    virtual void ShowAdByChannel(const char* channel, int flag) = 0;
    virtual void ShowAdWhenReady(const char* channel, int flag) = 0;
    virtual void ShowBannerAdByChannel(const char* channel, bool inLandscape, bool inPortrait) = 0;
    virtual void HideBannerAdByChannel(const char* channel) = 0;
    virtual std::vector<int> queryBannerAdStateByChannel(const char* channel) = 0;

protected:
    // The answer of an operation that has nothing to report.
    const std::string m_empty;
};
