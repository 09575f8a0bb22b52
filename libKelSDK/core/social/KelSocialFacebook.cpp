#include "libKelSDK/core/social/KelSocialFacebook.h"

namespace {

std::string Text(const Json::Value* data) {
    return data ? data->toStyledString() : "";
}

}  // namespace

void KelSocialFacebook::SendMessageToFriends(const std::string& title, const std::string& message,
                                             const Json::Value* data, const std::vector<std::string>& recipients) {
    m_impl->SendRequest(title, message, "", "", Text(data), recipients);
}

void KelSocialFacebook::AskFor(const std::string& title, const std::string& message, const std::string& objectId,
                               const Json::Value* data, const std::vector<std::string>& recipients) {
    m_impl->SendRequest(title, message, "askfor", objectId, Text(data), recipients);
}

void KelSocialFacebook::SentGift(const std::string& title, const std::string& message, const std::string& objectId,
                                 const Json::Value* data, const std::vector<std::string>& recipients) {
    m_impl->SendRequest(title, message, "send", objectId, Text(data), recipients);
}

void KelSocialFacebook::SendTurnNotification(const std::string& title, const std::string& message,
                                             const Json::Value* data, const std::vector<std::string>& recipients) {
    m_impl->SendRequest(title, message, "turn", "", Text(data), recipients);
}
