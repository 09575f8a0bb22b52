// Addresses the analytics records and hands them to the transport that the application registered.
#pragma once

#include "libKelSDK/core/analytics/KelBIAnalytics.h"

struct KelBIAnalyticsConfig {
    static constexpr const char* VERSION = "1.0.1";

    // "host:port", from the settings.
    static std::string ONLINE_SERVER_ADDRESS();
    static std::string BETA_SERVER_ADDRESS();
};

class KelBINetwork {
public:
    static KelBINetwork* getInstance();

    void Register(KelBIPoster poster, bool beta);

    void SessionStart(const Json::Value& record, KelBIResponse done);
    void SessionEnd(const Json::Value& record, KelBIResponse done);
    void PostHTTPRequest(const char* path, const Json::Value& body, KelBIResponse done);
    void PostHTTPRequestToServer(const char* url, const Json::Value& body, KelBIResponse done);

private:
    KelBIPoster m_poster;
    bool m_beta = false;
};
