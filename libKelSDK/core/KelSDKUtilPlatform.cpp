// The operations that the facade hands to the platform unchanged.
#include "libKelSDK/core/KelPlatformUtil.h"
#include "libKelSDK/core/KelSDKUtil.h"

// The forwards in this file use m_platform without a null check, so KelPlatformUtil::Create,
// called in the facade's constructor, has to yield an object. Nothing is cached or logged on the
// way: each call asks the platform again. A new operation needs a virtual in KelPlatformUtil, an
// answer in KelPlatformUtilEmpty and a forward here.
std::string KelSDKUtil::GetUniqueUserId() const {
    return m_platform->GetUniqueUserId();
}

std::string KelSDKUtil::GetDeviceModel() const {
    return m_platform->GetDeviceModel();
}

std::string KelSDKUtil::GetOSType() const {
    return m_platform->GetOSType();
}

std::string KelSDKUtil::GetOSVersion() const {
    return m_platform->GetOSVersion();
}

std::string KelSDKUtil::GetLanguage() const {
    return m_platform->GetLanguage();
}

std::string KelSDKUtil::GetDeviceCode() const {
    return m_platform->GetDeviceCode();
}

std::string KelSDKUtil::GetPackageName() const {
    return m_platform->GetPackageName();
}

// The facade adds no uniqueness of its own; how distinct the results are depends on the platform
// behind it.
std::string KelSDKUtil::GenerateGUID() const {
    return m_platform->GenerateGUID();
}

std::string KelSDKUtil::GetAndroidId() const {
    return m_platform->GetAndroidId();
}

std::string KelSDKUtil::GetIP() const {
    return m_platform->GetIP();
}

std::string KelSDKUtil::GetRegion() const {
    return m_platform->GetRegion();
}

std::string KelSDKUtil::GetIdfa() const {
    return m_platform->GetIdfa();
}

std::string KelSDKUtil::GetIdfv() const {
    return m_platform->GetIdfv();
}

std::string KelSDKUtil::GetGaid() const {
    return m_platform->GetGaid();
}

std::string KelSDKUtil::GetPlatform() const {
    return m_platform->GetPlatform();
}

bool KelSDKUtil::isNetworkConnected() const {
    return m_platform->isNetworkConnected();
}

void KelSDKUtil::SetPnValue(const std::string& key, const PnValue& value, PN_VALUE_TYPE type, bool flag) {
    m_platform->SetPnValue(key, value, type, flag);
}

void KelSDKUtil::SetPnUserValue(const std::string& userId, PN_USER_FIELD field, const PnValue& value, bool flag) {
    m_platform->SetPnUserValue(userId, field, value, flag);
}

// Four strings of one type in a row: swapped arguments compile without complaint, so keep the
// order friend, type, data, alert.
void KelSDKUtil::SendPnToUser(const std::string& friendId, const std::string& type, const std::string& data,
                              const std::string& alert) {
    m_platform->SendPnToUser(friendId, type, data, alert);
}

void KelSDKUtil::TrackEventLaunch() {
    m_platform->TrackEventLaunch();
}

// The raw pointer goes on as it is, neither checked nor copied, so a null reaches the platform
// too. The same holds for the other const char* parameters in this file.
void KelSDKUtil::TrackEventLogin(const char* userId) {
    m_platform->TrackEventLogin(userId);
}

void KelSDKUtil::TrackEventLevel(const char* userId, const char* level) {
    m_platform->TrackEventLevel(userId, level);
}

void KelSDKUtil::TrackEvent(const char* name, const std::map<std::string, std::string>& params) {
    m_platform->TrackEvent(name, params);
}

void KelSDKUtil::ParseGameOptions(const std::vector<std::string>& options) {
    m_platform->ParseGameOptions(options);
}

void KelSDKUtil::kelNsLog(const std::string& text) {
    m_platform->kelNsLog(text);
}

// Skips the IsCrossPromoteEnabled check, which sits in ShowCrossPromoteAD.
void KelSDKUtil::ShowCrossPromoteADByChannel(const char* channel, KEL_AD_SHOW_LOCATION location, int flag) {
    m_platform->ShowCrossPromoteADByChannel(channel, location, flag);
}

// ShowAD arrives here after the enabled check and the draw. A direct call bypasses both, and
// leaves the controller's current channel as it was.
void KelSDKUtil::ShowAdByChannel(const char* channel, int flag) {
    m_platform->ShowAdByChannel(channel, flag);
}

void KelSDKUtil::ShowAdWhenReady(const char* channel, int flag) {
    m_platform->ShowAdWhenReady(channel, flag);
}

// Init passes m_packageInfo through here. The result is the platform's own, and false may mean
// that the struct was not filled, as with KelPlatformUtilEmpty.
bool KelSDKUtil::FetchPackageInfo(KELPACKAGE_INFO* info) {
    return m_platform->FetchPackageInfo(info);
}

void KelSDKUtil::ShowBannerAdByChannel(const char* channel, bool inLandscape, bool inPortrait) {
    m_platform->ShowBannerAdByChannel(channel, inLandscape, inPortrait);
}

void KelSDKUtil::HideBannerAdByChannel(const char* channel) {
    m_platform->HideBannerAdByChannel(channel);
}

// The list may be empty, as it is on KelPlatformUtilEmpty, so its size has to be checked before an
// element is read.
std::vector<int> KelSDKUtil::queryBannerAdStateByChannel(const char* channel) {
    return m_platform->queryBannerAdStateByChannel(channel);
}

// Declared virtual in the facade, unlike its neighbours, so a class derived from KelSDKUtil can
// replace it.
bool KelSDKUtil::AddSkipBackupAttributeToItemAtPath(const char* path) {
    return m_platform->AddSkipBackupAttributeToItemAtPath(path);
}

// unitsConfig, defaultUnitId and defaultUnitConfig are adjacent strings that the compiler can't
// tell apart, so this order must match the platform's parameter list exactly.
void KelSDKUtil::initAdmob(const std::vector<std::string>& unitIds, int floorMode, const std::string& unitsConfig,
                           const std::string& defaultUnitId, const std::string& defaultUnitConfig,
                           const std::vector<std::string>& bannerUnitIds, const std::string& defaultBannerUnitId) {
    m_platform->initAdmob(unitIds, floorMode, unitsConfig, defaultUnitId, defaultUnitConfig, bannerUnitIds,
                          defaultBannerUnitId);
}

void KelSDKUtil::initChartboost(const std::string& appId, const std::string& appSignature) {
    m_platform->initChartboost(appId, appSignature);
}
