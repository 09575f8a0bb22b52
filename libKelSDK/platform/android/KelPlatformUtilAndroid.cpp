#include "libKelSDK/platform/android/KelPlatformUtilAndroid.h"

#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/crypto/KelCrypto.h"
#include "libKelSDK/platform/android/KelJNIHelper.h"

template <>
struct engine::jni::JavaType<KELPACKAGE_INFO> {
    static constexpr const char* kSignature = "Lcom/pondlark/kelsdk/KelPackageInfo;";

    static KELPACKAGE_INFO fromObject(JNIEnv* env, jobject info) {
        return {textField(env, info, "VersionCode"), textField(env, info, "VersionName")};
    }

    static std::string textField(JNIEnv* env, jobject object, const char* name) {
        const jfieldID field = env->GetFieldID(env->GetObjectClass(object), name, JavaType<std::string>::kSignature);
        if (clearException(env, name)) return "";
        return JavaType<std::string>::fromObject(env, env->GetObjectField(object, field));
    }
};

namespace {

constexpr engine::jni::JavaClass kBridge(kKelBridgeClassName, KelLogMissingMethod);

std::string AskText(const char* method, const char* fallback) {
    const auto reply = kBridge.call<std::string>(method);
    if (reply.found && !reply.value) KelLog(KEL_LOG_ERROR, "failed to call method %s.%s", kBridge.name(), method);
    return reply.valueOr(fallback);
}

}  // namespace

std::unique_ptr<KelPlatformUtil> KelPlatformUtil::Create() {
    return std::make_unique<KelPlatformUtilAndroid>();
}

std::string KelPlatformUtilAndroid::GetUniqueUserId() const {
    return KelCrypto::CalcMD5(GetAndroidId());
}

std::string KelPlatformUtilAndroid::GetDeviceModel() const {
    return AskText("getDeviceModel", "Unknown device");
}

std::string KelPlatformUtilAndroid::GetOSType() const {
    return AskText("getOsType", "Unknown OS type");
}

std::string KelPlatformUtilAndroid::GetOSVersion() const {
    return AskText("getOsVersion", "Unknown OS version");
}

std::string KelPlatformUtilAndroid::GetLanguage() const {
    return AskText("getLanguage", "Unknown language");
}

std::string KelPlatformUtilAndroid::GetDeviceCode() const {
    return AskText("getDeviceCode", "Unknown device code");
}

std::string KelPlatformUtilAndroid::GetPackageName() const {
    return AskText("getPackageName", "Unknown package name");
}

std::string KelPlatformUtilAndroid::GenerateGUID() const {
    return AskText("generateGuid", "Unknown GUID");
}

std::string KelPlatformUtilAndroid::GetAndroidId() const {
    return AskText("getAndroidId", "Unknown android id");
}

std::string KelPlatformUtilAndroid::GetIP() const {
    return AskText("getIp", "Unknown ip");
}

std::string KelPlatformUtilAndroid::GetRegion() const {
    return AskText("getRegion", "Unknown region");
}

std::string KelPlatformUtilAndroid::GetGaid() const {
    return AskText("getGaid", "Unknown gaid");
}

bool KelPlatformUtilAndroid::isNetworkConnected() const {
    return kBridge.call<bool>("isNetworkConnected").valueOr(false);
}

void KelPlatformUtilAndroid::TrackEventLogin(const char* userId) {
    kBridge.call("TrackEventLogin", userId);
}

void KelPlatformUtilAndroid::TrackEventLevel(const char* userId, const char* level) {
    kBridge.call("TrackEventLevel", userId, level);
}

void KelPlatformUtilAndroid::TrackEvent(const char* name, const std::map<std::string, std::string>& params) {
    kBridge.call("TrackEvent", name, engine::jni::StringMap(params.begin(), params.end()));
}

bool KelPlatformUtilAndroid::FetchPackageInfo(KELPACKAGE_INFO* info) {
    const auto reply = kBridge.call<KELPACKAGE_INFO>("FetchPackageInfo");
    *info = reply.valueOr(*info);
    return reply.found;
}

bool KelPlatformUtilAndroid::AddSkipBackupAttributeToItemAtPath(const char*) {
    KelLog(KEL_LOG_ERROR, "KelPlatformUtilAndroid::AddSkipBackupAttributeToItemAtPath, Unimplemented method");
    return false;
}

void KelPlatformUtilAndroid::initAdmob(const std::vector<std::string>& unitIds, int floorMode,
                                       const std::string& unitsConfig, const std::string& defaultUnitId,
                                       const std::string& defaultUnitConfig,
                                       const std::vector<std::string>& bannerUnitIds,
                                       const std::string& defaultBannerUnitId) {
    kBridge.call("initAdmob", unitIds, floorMode, unitsConfig, defaultUnitId, defaultUnitConfig, bannerUnitIds,
                 defaultBannerUnitId);
}

void KelPlatformUtilAndroid::initChartboost(const std::string& appId, const std::string& appSignature) {
    kBridge.call("initChartboost", appId, appSignature);
}

void KelPlatformUtilAndroid::loadAd() {
    kBridge.call("LoadAD");
}

void KelPlatformUtilAndroid::ShowCrossPromoteADByChannel(const char* channel, KEL_AD_SHOW_LOCATION location, int flag) {
    kBridge.call("ShowCrossPromoteADByChannel", channel, static_cast<int>(location), flag);
}

void KelPlatformUtilAndroid::ShowAdByChannel(const char* channel, int flag) {
    kBridge.call("ShowAdByChannel", channel, flag);
}

void KelPlatformUtilAndroid::ShowAdWhenReady(const char* channel, int flag) {
    kBridge.call("ShowAdWhenReady", channel, flag);
}

void KelPlatformUtilAndroid::ShowBannerAdByChannel(const char* channel, bool inLandscape, bool inPortrait) {
    kBridge.call("ShowBannerAdByChannel", channel, inLandscape, inPortrait);
}

void KelPlatformUtilAndroid::HideBannerAdByChannel(const char* channel) {
    kBridge.call("HideBannerAdByChannel", channel);
}

std::vector<int> KelPlatformUtilAndroid::queryBannerAdStateByChannel(const char* channel) {
    return kBridge.call<std::vector<int>>("queryBannerAdStateByChannel", channel).valueOr({});
}
