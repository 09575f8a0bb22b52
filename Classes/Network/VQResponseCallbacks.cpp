/*
 * Decides for each kind of request what counts as success and hands the caller the decoded result.
 * Enveloped replies are checked for an error, deciphered and parsed; plain JSON is parsed
 * directly, text is passed through, and images are written to disk first. An empty callback is
 * allowed throughout.
 */
#include "Classes/Network/VQResponseCallbacks.h"

#include <optional>

#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/BrushCore/Storage/VQFile.h"
#include "Classes/Network/VQEnvelope.h"
#include "engine/platform/Files.h"
#include "libKelSDK/core/KelLog.h"

namespace {

// The deciphered reply, which is null when it is not JSON; nothing when there is no content to decipher.
std::optional<Json::Value> OpenEnvelope(const engine::HttpResponse& response) {
    if (!response.received()) return std::nullopt;
    KelLog("NET: receive %s", response.url.c_str());

    const Json::Value envelope = ParseJson(response.body);
    // Tested before the content, so a reply that has both counts as failed.
    if (const Json::Value& error = JsonMember(envelope, "error"); !error.isNull()) {
        // A string is logged without quotes; other values are written as JSON, since asString
        // cannot convert an object or array.
        KelLog("%s", (error.isString() ? error.asString() : ToCompactJson(error)).c_str());
        return std::nullopt;
    }
    const Json::Value& content = JsonMember(envelope, "content");
    if (!content.isString()) return std::nullopt;

    const std::string text = GenerateDecryptedContent(content.asString());
    KelLog("RECEIVE:\n%s", text.c_str());
    return ParseJson(text);
}

}  // namespace

void VQJsonResponseCallback::operator()(const engine::HttpResponse& response) const {
    const std::optional<Json::Value> reply = OpenEnvelope(response);
    // Success means that there was content to decipher. If its text is not JSON, the caller gets
    // true with a null value.
    if (callback) callback(reply.has_value(), reply.value_or(Json::Value()));
}

void VQPlainResponseCallback::operator()(const engine::HttpResponse& response) const {
    if (!callback) return;
    if (!response.received()) return callback(false, Json::Value());
    KelLog("NET: receive %s", response.url.c_str());
    KelLog("RECEIVE:\n%s", response.body.c_str());
    const Json::Value reply = ParseJson(response.body);
    // Here a body that is not JSON, or is a bare null, counts as a failure.
    callback(!reply.isNull(), reply);
}

void VQTextResponseCallback::operator()(const engine::HttpResponse& response) const {
    // Text is never null, and the pointer holds only during the call, so a callback that needs it
    // later must copy it.
    if (callback) callback(response.received(), response.received() ? response.body.c_str() : "");
}

void VQImageCallback::operator()(const engine::HttpResponse& response) const {
    const std::string path = engine::Files::writableFolder() + fileName;
    bool saved = false;
    if (!response.received()) {
        KelLog("VQDownloadCallback: No Response %s", response.url.c_str());
    } else if (!response.succeeded()) {
        // Unlike text, an image needs a successful response, or the body of an error reply would
        // be stored as a picture.
        KelLog("VQDownloadCallback: response failed: %s for url: %s", response.error.c_str(), response.url.c_str());
    } else {
        saved = VQReplaceFile(path, response.body);  // Half a picture would pass for a finished download.
    }
    // The full path goes out only if the file was written; otherwise the caller gets the bare name
    // it asked for.
    if (callback) callback(saved, (saved ? path : fileName).c_str(), tag.c_str());
}
