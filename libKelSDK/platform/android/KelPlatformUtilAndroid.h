// The platform operations on Android: calls to the static methods of KelSDKJNIBridge.
#pragma once

#include "libKelSDK/core/KelPlatformUtil.h"

// A missing Java method is logged and gives a neutral result.
class KelPlatformUtilAndroid : public KelPlatformUtil {
public:
    // The const queries declared with no body here are answered by Java at the time of the call,
    // so the neutral result of a missing method looks to the caller like any other answer.
    std::string GetUniqueUserId() const override;
    std::string GetDeviceModel() const override;
    std::string GetOSType() const override;
    std::string GetOSVersion() const override;
    std::string GetLanguage() const override;
    std::string GetDeviceCode() const override;
    std::string GetPackageName() const override;
    std::string GenerateGUID() const override;
    std::string GetAndroidId() const override;
    std::string GetIP() const override;
    std::string GetRegion() const override;
    // Answered here with no call to Java, as GetIdfv is, so neither depends on the bridge class.
    std::string GetIdfa() const override { return m_empty; }
    std::string GetIdfv() const override { return m_empty; }
    std::string GetGaid() const override;
    // A fixed literal in lower case; code that compares it must match the case.
    std::string GetPlatform() const override { return "android"; }
    bool isNetworkConnected() const override;
    // `type` decides which member of `value` is read: `integer`, `boolean`, or `seconds` for any
    // other type. The caller must have set that one.
    void SetPnValue(const std::string& key, const PnValue& value, PN_VALUE_TYPE type, bool flag) override;
    // Here `field` decides it: PN_USER_FIELD_IS_PAID reads `boolean`, any other field reads
    // `integer`.
    void SetPnUserValue(const std::string& userId, PN_USER_FIELD field, const PnValue& value, bool flag) override;
    // Finds its Java method by name and signature at the call, so unlike the two setters above it
    // does not need KelJniCaches to be filled.
    void SendPnToUser(const std::string& friendId, const std::string& type, const std::string& data,
                      const std::string& alert) override;
    // Does nothing, so a launch is not reported through this class, while logins, levels and named
    // events have operations of their own below.
    void TrackEventLaunch() override {}
    void TrackEventLogin(const char* userId) override;
    void TrackEventLevel(const char* userId, const char* level) override;
    void TrackEvent(const char* name, const std::map<std::string, std::string>& params) override;
    // The options are ignored, so passing them has no effect on this platform.
    void ParseGameOptions(const std::vector<std::string>&) override {}
    // The text is dropped and does not reach the log through this call.
    void kelNsLog(const std::string&) override {}
    bool FetchPackageInfo(KELPACKAGE_INFO* info) override;
    bool AddSkipBackupAttributeToItemAtPath(const char* path) override;
    void initAdmob(const std::vector<std::string>& unitIds, int floorMode, const std::string& unitsConfig,
                   const std::string& defaultUnitId, const std::string& defaultUnitConfig,
                   const std::vector<std::string>& bannerUnitIds, const std::string& defaultBannerUnitId) override;
    void initChartboost(const std::string& appId, const std::string& appSignature) override;
    void loadAd() override;
    void ShowCrossPromoteADByChannel(const char* channel, KEL_AD_SHOW_LOCATION location, int flag) override;
    void ShowAdByChannel(const char* channel, int flag) override;
    void ShowAdWhenReady(const char* channel, int flag) override;
    void ShowBannerAdByChannel(const char* channel, bool inLandscape, bool inPortrait) override;
    void HideBannerAdByChannel(const char* channel) override;
    std::vector<int> queryBannerAdStateByChannel(const char* channel) override;
};
