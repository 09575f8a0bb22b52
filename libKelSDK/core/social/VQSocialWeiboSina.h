// Sina Weibo as an application uses it. Results reach the delegate on a Java thread.
#pragma once

#include "libKelSDK/core/social/KelSocialFacade.h"

// Read from Weibo's own form, in which the id as a text is "idstr", and written with that as "id".
struct KelSinaWeibo_UserInfo : KelJsonRecord {
    void Parse(const Json::Value& json) override;

    std::string id, screenName, profileImageUrl;

protected:
    std::vector<Field> Fields() override;
};

// The application numbers its kinds of message; this one alone has a meaning here.
enum SINA_WEIBO_MESSAGE_TYPE : int { SINA_WEIBO_MESSAGE_NOT_POSTED = 6 };

struct KEL_SINA_WEIBO_SEND_MESSAGE_DATA {
    std::string GetLevelScore() const { return std::to_string(levelScore); }
    bool GetSendSinaWeibo() const { return type != SINA_WEIBO_MESSAGE_NOT_POSTED; }

    SINA_WEIBO_MESSAGE_TYPE type{};
    std::string nickName;
    std::string levelId;
    int levelScore = 0;
};

class VQSocialWeiboSinaDelegate {
public:
    virtual void OnLoginFinished(bool success, const std::string& message) = 0;
    virtual void OnLogoutFinished(bool success, const std::string& message) = 0;
    virtual void OnUserProfile(bool success, const std::string& message, const KelSinaWeibo_UserInfo& user) = 0;
    virtual void OnFriends(bool success, const std::string& message,
                           const std::vector<KelSinaWeibo_UserInfo>& friends) = 0;
    virtual void OnInviteLinkMessageSent(bool success, const std::string& message) = 0;
    virtual void OnStoryPosted(bool success, const std::string& message) = 0;

protected:
    ~VQSocialWeiboSinaDelegate() = default;
};

// One platform's way to Sina Weibo.
class IVQSocialWeiboSinaImpl {
public:
    static std::unique_ptr<IVQSocialWeiboSinaImpl> Create();

    virtual ~IVQSocialWeiboSinaImpl() = default;

    virtual bool IsLogined() = 0;
    virtual bool Login() = 0;
    virtual bool CancelLogin() = 0;
    virtual bool Logout() = 0;
    virtual bool GetUserInfo() = 0;
    virtual bool GetFriendsInfo() = 0;
    virtual bool Unregister() = 0;
    virtual bool SendInviteMessage(const std::string& receiver, const KEL_SINA_WEIBO_SEND_MESSAGE_DATA& data) = 0;
    virtual bool PostStory(const std::string& text, const std::string& imagePath, const KelSocialParams& params) = 0;
};

class VQSocialWeiboSina : public KelSocialFacade<VQSocialWeiboSina, IVQSocialWeiboSinaImpl, VQSocialWeiboSinaDelegate> {
public:
    bool IsLogined() { return m_impl->IsLogined(); }
    // False when already logged in, which the delegate is told.
    bool Login();
    bool CancelLogin();
    bool Logout();

    // These act only when logged in, and return whether that is so.
    bool GetUserInfo() { return IfLogined(&IVQSocialWeiboSinaImpl::GetUserInfo); }
    bool GetFriendsInfo() { return IfLogined(&IVQSocialWeiboSinaImpl::GetFriendsInfo); }
    bool Unregister() { return IfLogined(&IVQSocialWeiboSinaImpl::Unregister); }
    bool SendInviteMessage(const std::string& receiver, const KEL_SINA_WEIBO_SEND_MESSAGE_DATA& data) {
        return IfLogined(&IVQSocialWeiboSinaImpl::SendInviteMessage, receiver, data);
    }
    bool PostStory(const std::string& text, const std::string& imagePath, const KelSocialParams& params) {
        return IfLogined(&IVQSocialWeiboSinaImpl::PostStory, text, imagePath, params);
    }
    bool SendMessage(const std::string& receiver, const KEL_SINA_WEIBO_SEND_MESSAGE_DATA& data) {
        return IfLogined(&IVQSocialWeiboSinaImpl::SendInviteMessage, receiver, data);
    }
};
