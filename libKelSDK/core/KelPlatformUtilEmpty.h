// A platform that knows nothing and does nothing: where a port to another system starts.
#pragma once

#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelPlatformUtil.h"

// Each getter hands back a copy of m_empty, which comes from the base class, each query answers
// false or an empty list, and each command drops its arguments, so the facade can forward its
// calls without asking which platform it has. All methods carry override, so a signature that
// changes in KelPlatformUtil stops this class from compiling until it changes here too.
class KelPlatformUtilEmpty : public KelPlatformUtil {
public:
    std::string GetUniqueUserId() const override { return m_empty; }
    std::string GetDeviceModel() const override { return m_empty; }
    std::string GetOSType() const override { return m_empty; }
    std::string GetOSVersion() const override { return m_empty; }
    std::string GetLanguage() const override { return m_empty; }
    std::string GetDeviceCode() const override { return m_empty; }
    std::string GetPackageName() const override { return m_empty; }
    // Two calls give equal strings, so code that keys data by a fresh GUID gets the same key each
    // time on this platform.
    std::string GenerateGUID() const override { return m_empty; }
    std::string GetAndroidId() const override { return m_empty; }
    std::string GetIP() const override { return m_empty; }
    std::string GetRegion() const override { return m_empty; }
    std::string GetIdfa() const override { return m_empty; }
    std::string GetIdfv() const override { return m_empty; }
    std::string GetGaid() const override { return m_empty; }
    std::string GetPlatform() const override { return m_empty; }
    bool isNetworkConnected() const override { return false; }
    void SetPnValue(const std::string&, const PnValue&, PN_VALUE_TYPE, bool) override {}
    void SetPnUserValue(const std::string&, PN_USER_FIELD, const PnValue&, bool) override {}
    void SendPnToUser(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void TrackEventLaunch() override {}
    void TrackEventLogin(const char*) override {}
    void TrackEventLevel(const char*, const char*) override {}
    void TrackEvent(const char*, const std::map<std::string, std::string>&) override {}
    void ParseGameOptions(const std::vector<std::string>&) override {}
    void kelNsLog(const std::string&) override {}
    // The caller's struct is left untouched. KelSDKUtil::Init carries on after this false, with
    // m_packageInfo as it was.
    bool FetchPackageInfo(KELPACKAGE_INFO*) override { return false; }
    // The one method here that leaves a trace: it logs an error before it reports failure.
    bool AddSkipBackupAttributeToItemAtPath(const char*) override {
        KelLog(KEL_LOG_ERROR, "KelPlatformUtilEmpty::AddSkipBackupAttributeToItemAtPath, Unimplemented method");
        return false;
    }
    void initAdmob(const std::vector<std::string>&, int, const std::string&, const std::string&, const std::string&,
                   const std::vector<std::string>&, const std::string&) override {}
    void initChartboost(const std::string&, const std::string&) override {}
    void loadAd() override {}
    void ShowCrossPromoteADByChannel(const char*, KEL_AD_SHOW_LOCATION, int) override {}
    // Neither ad listener is called from here, so a request that gets this far ends without a
    // callback.
    void ShowAdByChannel(const char*, int) override {}
    void ShowAdWhenReady(const char*, int) override {}
    void ShowBannerAdByChannel(const char*, bool, bool) override {}
    void HideBannerAdByChannel(const char*) override {}
    // The list has no elements, so a caller must check its size before indexing.
    std::vector<int> queryBannerAdStateByChannel(const char*) override { return {}; }
};
