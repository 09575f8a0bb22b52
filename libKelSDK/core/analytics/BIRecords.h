// The records of the session analytics.
#pragma once

#include "libKelSDK/core/analytics/KelBIAnalytics.h"

// What every record starts with. It is stamped with the time at which it is built.
struct BICommonHead {
    BICommonHead(std::string event, std::string userId, std::string sessionId);
    Json::Value toJSON() const;

    std::string bi_version;
    std::string app_id;
    int ts;
    std::string event;
    std::string user_id;
    std::string session_id;
};

// The device, as the platform describes it when this is built.
struct BIDeviceInfo {
    BIDeviceInfo();
    Json::Value toJSON() const;

    std::string os, os_version, device, ip, lang, region, idfa, idfv, android_id, gaid;
};

struct BISessionStart {
    Json::Value toJSON() const;

    BICommonHead head;
    BIDeviceInfo device;
    KelBIAnalytics::AccountInfo account;
};

struct BISessionEnd {
    Json::Value toJSON() const;

    BICommonHead head;
    std::string level;
    std::string vip_level;
};
