// Session analytics: a record when a session starts and one when it ends, posted through the application's transport.
#pragma once

#include <functional>
#include <string>

#include <json/forwards.h>

using KelBIResponse = std::function<void(bool ok, const Json::Value& reply)>;
// `url` is "address/path/package". The address comes from the settings, and has no scheme by default.
using KelBIPoster = std::function<void(const char* url, const Json::Value& body, KelBIResponse done)>;

// Belongs to the GL thread. Records that cannot be sent are dropped.
class KelBIAnalytics {
public:
    struct AccountInfo {
        std::string app_version;
        std::string user_id;
        std::string server_id;
        std::string social_type;
        std::string social_id;
        std::string gender;
        std::string birthday;
        std::string email;
        int install_ts = 0;
        int level = 0;
        int vip_level = 0;
        bool new_user = false;
    };

    // `beta` picks the test server in place of the production one.
    static void RegisterNetWork(KelBIPoster poster, bool beta);

    static void onSessionStart(const AccountInfo& info);
    // Does nothing before the first session.
    static void onSessionEnd();

    static void setLevel(int level);
    static void setVipLevel(int vipLevel);
};
