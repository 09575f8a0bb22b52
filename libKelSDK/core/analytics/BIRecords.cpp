/*
 * Builds the JSON of the session records. The head and the device block collect their values in
 * their constructors, so converting them later only copies stored fields and gives the same result
 * each time. A session record starts from the head's object and nests everything else under
 * "properties".
 */
#include "libKelSDK/core/analytics/BIRecords.h"

#include <json/value.h>

#include "engine/base/Clock.h"
#include "libKelSDK/core/KelSDKUtil.h"
#include "libKelSDK/core/KelString.h"
#include "libKelSDK/core/analytics/KelBINetwork.h"

// Each initializer names a member outside the parentheses and the parameter of the same name
// inside, so `event` is moved from the argument.
BICommonHead::BICommonHead(std::string event, std::string userId, std::string sessionId)
    : bi_version(KelBIAnalyticsConfig::VERSION),
      app_id(KelSDKUtil::getInstance()->GetPackageName()),
      ts(static_cast<int>(engine::Clock::wallSeconds())),
      event(std::move(event)),
      user_id(std::move(userId)),
      session_id(std::move(sessionId)) {}

Json::Value BICommonHead::toJSON() const {
    Json::Value json;
    json["bi_version"] = bi_version;
    json["app_id"] = app_id;
    json["ts"] = ts;
    json["event"] = event;
    json["user_id"] = user_id;
    json["session_id"] = session_id;
    return json;
}

BIDeviceInfo::BIDeviceInfo() {
    const KelSDKUtil& sdk = *KelSDKUtil::getInstance();
    os = sdk.GetOSType();
    os_version = sdk.GetOSVersion();
    device = sdk.GetDeviceCode();
    ip = sdk.GetIP();
    lang = sdk.GetLanguage();
    region = sdk.GetRegion();
    idfa = sdk.GetIdfa();
    idfv = sdk.GetIdfv();
    android_id = sdk.GetAndroidId();
    gaid = sdk.GetGaid();
}

Json::Value BIDeviceInfo::toJSON() const {
    Json::Value json;
    json["os"] = os;
    json["os_version"] = os_version;
    json["device"] = device;
    json["ip"] = ip;
    json["lang"] = lang;
    json["region"] = region;
    json["idfa"] = idfa;
    json["idfv"] = idfv;
    json["android_id"] = android_id;
    json["gaid"] = gaid;
    return json;
}

Json::Value BISessionStart::toJSON() const {
    Json::Value json = head.toJSON();
    // The assignment stores the device's object in the record and yields a reference to that
    // stored member. The lines below therefore extend the record itself; a plain value here would
    // leave the account fields out of the result.
    Json::Value& properties = json["properties"] = device.toJSON();
    properties["server_id"] = account.server_id;
    properties["app_version"] = account.app_version;
    // Both levels are sent as text, so 12 becomes "12", as in the end record. The install time
    // stays a number and the new-user flag a boolean.
    properties["level"] = ConvertToStr(account.level);
    properties["vip_level"] = ConvertToStr(account.vip_level);
    properties["social_type"] = account.social_type;
    properties["social_id"] = account.social_id;
    properties["gender"] = account.gender;
    properties["birthday"] = account.birthday;
    properties["email"] = account.email;
    properties["install_ts"] = account.install_ts;
    properties["new_user"] = account.new_user;
    return json;
}

Json::Value BISessionEnd::toJSON() const {
    Json::Value json = head.toJSON();
    // The head has no "properties" member; jsoncpp creates it on this first access, and the next
    // line adds to the same object.
    json["properties"]["level"] = level;
    json["properties"]["vip_level"] = vip_level;
    return json;
}
