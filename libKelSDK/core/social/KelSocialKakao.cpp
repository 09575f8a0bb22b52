#include "libKelSDK/core/social/KelSocialKakao.h"

#include "engine/platform/Files.h"
#include "libKelSDK/core/KelString.h"

void KaKao_UserInfo::Parse(const Json::Value& json) {
    KelJsonRecord::Parse(json);
    friendNickname = KelJsonString(json, "friend_nickname");
}

std::vector<KelJsonRecord::Field> KaKao_UserInfo::Fields() {
    return {{"user_id", &userId},
            {"nickname", &nickname},
            {"profile_image_url", &profileImageUrl},
            {"hashed_talk_user_id", &hashedTalkUserId},
            {"message_blocked", &messageBlocked},
            {"friend_nickname", &friendNickname},
            {"supported_device", &supportedDevice}};
}

std::string SEND_MESSAGE_DATA::GetLevelScore() const {
    return ConvertToStr(levelScore);
}

std::string SEND_MESSAGE_DATA::GetImagePath() const {
    return engine::Files::fullPath(imageFile);
}

std::string GenerateExecuteURLFromMap(const KelSocialParams& params) {
    std::string url;
    for (const auto& [key, value] : params)
        url += FormatStr(url.empty() ? "%s=%s" : "&%s=%s", key.c_str(), value.c_str());
    return url;
}

bool KelSocialKakao::Login() {
    if (IsLogined()) {
        if (auto* delegate = GetDelegate()) delegate->OnLoginFinished(true, 0, "Already login");
        return false;
    }
    m_impl->Login();
    return true;
}

bool KelSocialKakao::CancelLogin() {
    m_impl->CancelLogin();
    return true;
}
