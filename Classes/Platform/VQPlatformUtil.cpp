/*
 * Passes the game's requests by method name to one Java activity class and turns the answers into
 * plain C++ values, with a fall-back where no value comes back. A few answers are constants, and
 * events go to the SDK's tracker instead of Java. A purchase is the one call with a later answer:
 * its callback waits in VQPendingPurchases under the number that is sent to Java. The only state
 * held here is the platform callback pointer.
 */
#include "Classes/Platform/VQPlatformUtil.h"

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/Platform/VQPendingPurchases.h"
#include "engine/jni/JavaClass.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelSDKUtil.h"
#include "libKelSDK/core/KelString.h"
#include "libKelSDK/core/crypto/KelCrypto.h"

namespace {

constexpr engine::jni::JavaClass kActivity("com/quorvo/brushplay/GlenFair");
constexpr int kFirstApiLevelWithSocialLogin = 9;

// Null until SetPlatformCallback is called. Nothing here deletes the object, so whoever sets it
// must keep it alive or set null first.
IPlatformCallback* s_platformCallback = nullptr;

}  // namespace

std::string VQPlatformUtil::GetOpenUDID() {
    const auto id = kActivity.call<std::string>("androidId");
    // A device whose identifier is null still gets a key, so that its database is enciphered.
    return id.found ? KelCrypto::CalcMD5(id.valueOr("")) : "";
}

// A change to how GetOpenUDID forms its text changes this key too, and a database enciphered under
// the old key would no longer open.
std::string VQPlatformUtil::GetDBPassword() {
    return GetOpenUDID();
}

std::string VQPlatformUtil::GetPackageName() {
    return kActivity.call<std::string>("getAppPackageName").valueOr("");
}

std::string VQPlatformUtil::GetPackageVersion() {
    const auto version = kActivity.call<std::string>("getPackageVersion");
    if (!version.found) KelLog("Failed to find getPackageVersion method");
    return version.valueOr("");
}

std::string VQPlatformUtil::GetPlatform() {
    return "android";
}

std::string VQPlatformUtil::GetIapPlatform() {
    return kActivity.call<std::string>("getIAPPlatform").valueOr("android");
}

std::string VQPlatformUtil::GetAdMobUnitId() {
    return "DEFAULT_ADMOB_UNIT_ID";
}

std::string VQPlatformUtil::GenerateGUID() {
    return kActivity.call<std::string>("generateGUID").valueOr("");
}

int VQPlatformUtil::GetDeviceOriention() {
    const auto orientation = kActivity.call<std::string>("getDeviceOrientation").value;
    // The match is exact and case-sensitive; any other text counts as unknown.
    if (orientation == "Portrait") return VQ_DEVICE_ORIENTATION_PORTRAIT;
    return orientation == "Landscape" ? VQ_DEVICE_ORIENTATION_LANDSCAPE : VQ_DEVICE_ORIENTATION_UNKNOWN;
}

int VQPlatformUtil::GetSystemBootTime() {
    const auto seconds = kActivity.call<int64_t>("getSysUpTime");
    if (!seconds.value) {
        Assert::print_context(__FILE__, __LINE__);
        KelLog(KEL_LOG_ERROR, "getSysUpTime error!");
    }
    // The cast narrows 64 bits to int, which holds about 68 years of seconds. With no value the
    // result is 0, after the error is logged.
    return static_cast<int>(seconds.valueOr(0));
}

bool VQPlatformUtil::isNetworkConnected() {
    return kActivity.call<bool>("isNetworkConnected").valueOr(false);
}

bool VQPlatformUtil::SupportSocialLogin() {
    // Without an answer the level counts as 0, which is below 9, so social login is off.
    return kActivity.call<int>("getAndroidVersion").valueOr(0) >= kFirstApiLevelWithSocialLogin;
}

bool VQPlatformUtil::isUsingNewFeedBack() {
    return true;
}

void VQPlatformUtil::GoUpdate(const std::string& url) {
    kActivity.call("goUpdate", url);
}

void VQPlatformUtil::ShowWebview(const std::string& url) {
    kActivity.call("showWebview", url);
}

void VQPlatformUtil::OpenUrl(const std::string& url) {
    kActivity.call("openUrl", url);
}

void VQPlatformUtil::RateApp() {
    kActivity.call("rateApp");
}

void VQPlatformUtil::ContactUS(const std::string& to, const std::string& subject, const std::string& body) {
    kActivity.call("contactUS", to, subject, body);
}

void VQPlatformUtil::ScheduleLocalNotification(const std::map<int, std::string>& notifications) {
    engine::jni::StringMap entries;
    // The seconds become text because the entries are pairs of strings: 3600 is sent as "3600".
    // The map is sorted, so the soonest comes first.
    for (const auto& [seconds, text] : notifications) entries.emplace_back(ConvertToStr(seconds), text);
    if (!kActivity.call("scheduleLocalNotification", entries).found) {
        KelLog("Failed to find scheduleLocalNotification method");
    }
}

void VQPlatformUtil::FlurryLogEvent(const std::string& name, const std::map<std::string, std::string>& params) {
    KelLog("FlurryLogEvent %s\r\n", name.c_str());
    KelSDKUtil::getInstance()->TrackEvent(name.c_str(), params);
}

void VQPlatformUtil::Purchase(const std::string& productId, std::function<void(VQ_PURCHASE_RESULT)> done) {
    // The callback is registered before Java is called, so that a report arriving during the call
    // already finds it.
    const int request = VQPendingPurchases::Add(std::move(done));
    // A refused call is reported through Finish as well, so the callback still runs from the queue
    // and not inside Purchase.
    if (!kActivity.call("purchase", request, productId).value) VQPendingPurchases::Finish(request, VQ_PURCHASE_FAILED);
}

bool VQPlatformUtil::IsTestStore() {
    return kActivity.call<bool>("isTestStore").valueOr(false);
}

void VQPlatformUtil::SetPlatformCallback(IPlatformCallback* callback) {
    s_platformCallback = callback;
}

IPlatformCallback* VQPlatformUtil::GetPlatformCallback() {
    return s_platformCallback;
}
