/*
 * Builds requests for the HTTP client and pairs each with the response type that will decode its
 * reply. Calls to the game server run through PostHTTPRequest, which counts them, and
 * PostHTTPRequestServer, which adds the common keys and enciphers the body. Analytics of the SDK
 * take the plain route through PostHttpRequestBI. The runtime's profile has to exist before a
 * request goes to the game server, as both steps read or change it.
 */
#include "Classes/Network/VQGameNetwork.h"

#include <algorithm>
#include <filesystem>

#include <json/value.h>

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Network/VQEnvelope.h"
#include "Classes/Network/VQResponseCallbacks.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "engine/base/Settings.h"
#include "engine/platform/Files.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelSDKUtil.h"

namespace {

constexpr int kApiVersion = 1;

// Looked up at each use and not kept, so a failure is counted in the profile that is current when
// the reply arrives.
VQUserData& Profile() {
    return *VQGameRuntime::GetInstance()->GetUserData();
}

void Post(const char* address, std::string body, engine::HttpClient::Callback callback) {
    engine::HttpClient::instance().send({engine::HttpRequest::Method::Post,
                                         address,
                                         {"Content-Type: application/json; charset=utf-8"},
                                         std::move(body)},
                                        std::move(callback));
}

// Compares whole path components: "a..b" passes, while "a/../b" is refused even though it would
// end up inside the folder.
bool StaysInFolder(const std::filesystem::path& name) {
    return name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

}  // namespace

VQGameNetwork* VQGameNetwork::GetInstance() {
    static VQGameNetwork network;
    return &network;
}

std::string VQGameNetwork::GetServerAddress() {
    return engine::setting("SERVER_URL");
}

void VQGameNetwork::Login(const Json::Value& request, JsonCallback callback) {
    PostHTTPRequest("api/login", request, std::move(callback));
}

void VQGameNetwork::GetTasks(const Json::Value& request, JsonCallback callback) {
    PostHTTPRequest("api/tasks", request, std::move(callback));
}

void VQGameNetwork::SaveUserData(const Json::Value& request, JsonCallback callback) {
    PostHTTPRequest("api/user/save", request, std::move(callback));
}

void VQGameNetwork::LogEvent(const Json::Value& request) {
    // Without a callback the reply goes unread by the caller, but a failure is still counted in
    // the profile.
    PostHTTPRequest("api/bi/log_event", request, nullptr);
}

void VQGameNetwork::SendUserSettings(const Json::Value& settings) {
    Json::Value request;
    request["settings"] = settings;
    PostHTTPRequest("api/settings/record", request, nullptr);
}

void VQGameNetwork::PostHTTPRequest(const char* path, const Json::Value& request, JsonCallback callback) {
    Profile().increaseNumberOfNetworkRequest();
    // The slash is added here, so paths are passed without a leading one.
    const std::string address = GetServerAddress() + "/" + path;
    PostHTTPRequestServer(address.c_str(), request,
                          [callback = std::move(callback)](bool success, const Json::Value& reply) {
                              // Counted before the caller is told, so its callback already sees
                              // the new number.
                              if (!success) Profile().increaseNumberOfNetworkRequestFailure();
                              if (callback) callback(success, reply);
                          });
}

void VQGameNetwork::PostHTTPRequestServer(const char* address, const Json::Value& request, JsonCallback callback) {
    KelLog("NET: sent %s", address);
    // Works on a copy, as the caller's request is const. It has to be an object or null to take
    // named members, and a member that shares a name with a common key is overwritten.
    Json::Value body = request;
    body["uuid"] = KelSDKUtil::getInstance()->GetUniqueUserId();
    body["group"] = Profile().GetGroup();
    body["platform"] = VQPlatformUtil::GetPlatform();
    body["deployPlatform"] = VQPlatformUtil::GetIapPlatform();
    body["version"] = kGameVersion;
    body["apiVersion"] = kApiVersion;
    // The reply is expected in an envelope too, which the response type opens.
    Post(address, GenerateEncryptedContent(body), VQJsonResponseCallback{std::move(callback)});
}

void VQGameNetwork::PostHttpRequestBI(const char* address, const Json::Value& request, JsonCallback callback) {
    Post(address, ToCompactJson(request), VQPlainResponseCallback{std::move(callback)});
}

void VQGameNetwork::RegisterBIMarketNetWork() {
    // Holds `this`, so the object must outlive the registration; the one from GetInstance lasts
    // until the program ends.
    const auto poster = [this](const char* address, const Json::Value& request, JsonCallback callback) {
        PostHttpRequestBI(address, request, std::move(callback));
    };
    KelBIAnalytics::RegisterNetWork(poster, /*beta=*/false);
}

void VQGameNetwork::LogBISessionStart(const KelBIAnalytics::AccountInfo& account) {
    KelBIAnalytics::onSessionStart(account);
}

void VQGameNetwork::LogBISessionEnd() {
    KelBIAnalytics::onSessionEnd();
}

void VQGameNetwork::GetHTTPText(const char* address, TextCallback callback) {
    engine::HttpClient::instance().send(
        {engine::HttpRequest::Method::Get, address, {"Content-Type: application/text; charset=utf-8"}},
        VQTextResponseCallback{std::move(callback)});
}

void VQGameNetwork::DownloadImage(const char* address, const char* fileName, const char* tag, ImageCallback callback,
                                  bool force) {
    // The pointers are read at once and must not be null. An empty address is refused even if the
    // file is already there.
    if (!*address || !*fileName || !StaysInFolder(fileName)) {
        KelLog("DownloadImage url or filename not valid");
        // A refusal passes the bare file name, while a file found below is reported with its full
        // path. Both call back before this method returns.
        if (callback) callback(false, fileName, tag);
        return;
    }
    const std::string path = engine::Files::writableFolder() + fileName;
    KelLog("Download file: %s", address);
    KelLog("To Save Download file: %s", path.c_str());
    // With `force` the file is fetched even if it exists, and the download then replaces it.
    if (!force && engine::Files::exists(path)) {
        if (callback) callback(true, path.c_str(), tag);
        return;
    }
    // The name and the tag are copied into strings here, so the caller's pointers need not last
    // until the response.
    engine::HttpClient::instance().send({engine::HttpRequest::Method::Get, address},
                                        VQImageCallback{std::move(callback), fileName, tag});
}

void VQGameNetwork::Finalize() {
    engine::HttpClient::instance().cancelAll();
}

// The result is a single path component: "a/b:c" becomes "a_b_c". Different addresses can share a
// name, as "a/b" and "a:b" both give "a_b".
std::string GenerateFilenameFromUrl(const std::string& url) {
    std::string name = url;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == ':'; }, '_');
    return name;
}
