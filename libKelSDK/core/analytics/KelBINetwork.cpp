/*
 * Builds the URL for a record, logs a masked form of the request and passes the real one to the
 * registered poster. Session calls go through PostHTTPRequest, which adds server and package, to
 * PostHTTPRequestToServer, which checks and sends. Registration must come first, since nothing is
 * queued for later.
 */
#include "libKelSDK/core/analytics/KelBINetwork.h"

#include <json/writer.h>

#include "engine/base/Settings.h"
#include "libKelSDK/core/KelImmortal.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelSDKUtil.h"
#include "libKelSDK/core/KelString.h"

namespace {

// An application derives keys from these two identifiers, so they stay out of the log.
void HideIdentifiers(Json::Value& value) {
    // Ends the recursion at plain values. Arrays stop it too, so objects inside an array are not
    // searched.
    if (!value.isObject()) return;
    for (const char* key : {"user_id", "android_id"}) {
        // The membership test matters: indexing a missing key would add it, and the log would show
        // a field the record does not have.
        if (value.isMember(key)) value[key] = "***";
    }
    // Descends into nested objects: the user id is at the top of a record, but the Android id is
    // under "properties".
    for (Json::Value& member : value) HideIdentifiers(member);
}

// The address is a setting, and those are never logged.
std::string WithoutAddress(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return path == std::string::npos ? "" : url.substr(path);
}

// Takes the body by value, so masking changes this copy and the poster still receives the real
// identifiers.
std::string LoggableText(Json::Value body) {
    HideIdentifiers(body);
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    return Json::writeString(compact, body);
}

}  // namespace

std::string KelBIAnalyticsConfig::ONLINE_SERVER_ADDRESS() {
    return engine::setting("ANALYTICS_ADDRESS");
}

std::string KelBIAnalyticsConfig::BETA_SERVER_ADDRESS() {
    return engine::setting("ANALYTICS_BETA_ADDRESS");
}

KelBINetwork* KelBINetwork::getInstance() {
    return &KelImmortal<KelBINetwork>();
}

void KelBINetwork::Register(KelBIPoster poster, bool beta) {
    m_poster = std::move(poster);
    m_beta = beta;
}

void KelBINetwork::SessionStart(const Json::Value& record, KelBIResponse done) {
    PostHTTPRequest("ga/session_start", record, std::move(done));
}

void KelBINetwork::SessionEnd(const Json::Value& record, KelBIResponse done) {
    PostHTTPRequest("ga/session_end", record, std::move(done));
}

void KelBINetwork::PostHTTPRequest(const char* path, const Json::Value& body, KelBIResponse done) {
    // The server is chosen anew for every request, so registering again with another `beta`
    // affects the next one.
    const auto address =
        m_beta ? KelBIAnalyticsConfig::BETA_SERVER_ADDRESS() : KelBIAnalyticsConfig::ONLINE_SERVER_ADDRESS();
    const auto package = KelSDKUtil::getInstance()->GetPackageName();
    const auto url = FormatStr("%s/%s/%s", address.c_str(), path, package.c_str());
    PostHTTPRequestToServer(url.c_str(), body, std::move(done));
}

void KelBINetwork::PostHTTPRequestToServer(const char* url, const Json::Value& body, KelBIResponse done) {
    // In the first two cases the record is dropped and `done` is not called, so a caller cannot
    // count on a reply.
    if (!m_poster) {
        KelLog("postHttpRequest does not register!");
    } else if (!done) {
        KelLog("Response function must be valid!");
    } else {
        KelLog("NET: sent %s", WithoutAddress(url).c_str());
        KelLog("Request data: %s", LoggableText(body).c_str());
        m_poster(url, body, std::move(done));
    }
}
