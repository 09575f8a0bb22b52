// The game's client of its server: enciphered JSON requests, and plain ones for the SDK's analytics.
#pragma once

#include <functional>
#include <string>

#include <json/forwards.h>

#include "libKelSDK/core/analytics/KelBIAnalytics.h"

// GL thread only; every callback runs there too, on a later frame. docs/server-protocol.md describes the exchange.
class VQGameNetwork {
public:
    using JsonCallback = std::function<void(bool success, const Json::Value& reply)>;
    using TextCallback = std::function<void(bool success, const char* text)>;
    using ImageCallback = std::function<void(bool success, const char* path, const char* tag)>;

    // The version number by which the server knows this release.
    static constexpr int kGameVersion = 65;

    static VQGameNetwork* GetInstance();
    static std::string GetServerAddress();

    void Login(const Json::Value& request, JsonCallback callback);
    void GetTasks(const Json::Value& request, JsonCallback callback);
    // `request` is {"data": profile}.
    void SaveUserData(const Json::Value& request, JsonCallback callback);
    // `request` is {"event": payload}.
    void LogEvent(const Json::Value& request);
    void SendUserSettings(const Json::Value& settings);

    // Posts to a path of the game server, and counts the request and its failure in the profile.
    void PostHTTPRequest(const char* path, const Json::Value& request, JsonCallback callback);
    // Posts `request`, completed with the common keys and enciphered.
    void PostHTTPRequestServer(const char* address, const Json::Value& request, JsonCallback callback);
    // Posts `request` as it is.
    void PostHttpRequestBI(const char* address, const Json::Value& request, JsonCallback callback);

    // Makes this object the transport of the SDK's analytics.
    void RegisterBIMarketNetWork();
    void LogBISessionStart(const KelBIAnalytics::AccountInfo& account);
    void LogBISessionEnd();

    void GetHTTPText(const char* address, TextCallback callback);
    // Fetches into `fileName` below the writable folder, unless it is there already and `force` is not set.
    // A name that leads out of that folder is refused.
    void DownloadImage(const char* address, const char* fileName, const char* tag, ImageCallback callback, bool force);

    // Stops the HTTP client. Requests under way are dropped.
    void Finalize();
};

// `url` with every slash, backslash and colon turned into an underscore.
std::string GenerateFilenameFromUrl(const std::string& url);
