/*
 * Holds the one current session and posts a record at its start and at its end. The start stores
 * the ids and levels, the setters may change the levels meanwhile, and the end reports whatever is
 * stored by then. The outcome of a post is only logged.
 */
#include "libKelSDK/core/analytics/KelBIAnalytics.h"

#include <json/value.h>

#include "libKelSDK/core/KelImmortal.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelSDKUtil.h"
#include "libKelSDK/core/KelString.h"
#include "libKelSDK/core/analytics/BIRecords.h"
#include "libKelSDK/core/analytics/KelBINetwork.h"

namespace {

// The current session.
struct KelBIAnalyticsImpl {
    // Builds a new head on each call, so the start and end records share their ids but carry their
    // own times.
    BICommonHead Head(const char* event) const { return {event, userId, sessionId}; }

    std::string userId;
    std::string sessionId;
    std::string level;
    std::string vipLevel;
};

KelBIAnalyticsImpl& Session() {
    return KelImmortal<KelBIAnalyticsImpl>();
}

}  // namespace

void KelBIAnalytics::RegisterNetWork(KelBIPoster poster, bool beta) {
    KelBINetwork::getInstance()->Register(std::move(poster), beta);
}

void KelBIAnalytics::onSessionStart(const AccountInfo& info) {
    // The ids have to be stored before Head() is called below, because it copies them from the
    // session into the record.
    Session().sessionId = KelSDKUtil::getInstance()->GenerateGUID();
    Session().userId = info.user_id;
    setLevel(info.level);
    setVipLevel(info.vip_level);
    const BISessionStart record{Session().Head("session_start"), BIDeviceInfo(), info};
    KelBINetwork::getInstance()->SessionStart(record.toJSON(), [](bool ok, const Json::Value&) {
        KelLog("BI::KelBIAnalyticsImpl::onStart : %s", ok ? "succeed" : "failed");
    });
}

void KelBIAnalytics::onSessionEnd() {
    // The user id doubles as the sign that a session exists, so one started with an empty id sends
    // no end record either.
    if (Session().userId.empty()) return;
    const BISessionEnd record{Session().Head("session_end"), Session().level, Session().vipLevel};
    KelBINetwork::getInstance()->SessionEnd(record.toJSON(), [](bool ok, const Json::Value&) {
        KelLog("BI::KelBIAnalyticsImpl::onEnd : %s", ok ? "succeed" : "failed");
    });
}

void KelBIAnalytics::setLevel(int level) {
    Session().level = ConvertToStr(level);
}

void KelBIAnalytics::setVipLevel(int vipLevel) {
    Session().vipLevel = ConvertToStr(vipLevel);
}
