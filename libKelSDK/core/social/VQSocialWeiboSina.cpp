#include "libKelSDK/core/social/VQSocialWeiboSina.h"

void KelSinaWeibo_UserInfo::Parse(const Json::Value& json) {
    KelJsonRecord::Parse(json);
    id = KelJsonString(json, "idstr");
}

std::vector<KelJsonRecord::Field> KelSinaWeibo_UserInfo::Fields() {
    return {{"id", &id}, {"screen_name", &screenName}, {"profile_image_url", &profileImageUrl}};
}

bool VQSocialWeiboSina::Login() {
    if (IsLogined()) {
        if (auto* delegate = GetDelegate()) delegate->OnLoginFinished(true, "Already logined");
        return false;
    }
    m_impl->Login();
    return true;
}

bool VQSocialWeiboSina::CancelLogin() {
    m_impl->CancelLogin();
    return true;
}

bool VQSocialWeiboSina::Logout() {
    IfLogined(&IVQSocialWeiboSinaImpl::Logout);
    return true;
}
