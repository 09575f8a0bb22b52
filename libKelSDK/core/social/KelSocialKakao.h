// Kakao as an application uses it. Results reach the delegate on a Java thread.
#pragma once

#include "libKelSDK/core/social/KelSocialFacade.h"

struct KaKao_UserInfo : KelJsonRecord {
    void Parse(const Json::Value& json) override;

    std::string userId, nickname, profileImageUrl, hashedTalkUserId;
    bool messageBlocked = false;
    std::string friendNickname;
    bool supportedDevice = false;

protected:
    std::vector<Field> Fields() override;
};

struct SEND_MESSAGE_DATA {
    std::string GetLevelScore() const;
    std::string GetImagePath() const;

    std::string message;
    std::string levelId;
    int levelScore = 0;
    std::string imageFile;
    std::string templateId;
};

// "a=1&b=2", in key order and not escaped.
std::string GenerateExecuteURLFromMap(const KelSocialParams& params);

class KelKakaoDelegate {
public:
    using Users = std::vector<KaKao_UserInfo>;

    // The status of a reply that could not be read.
    static constexpr int kParseFailed = -314001;

    virtual void OnLoginFinished(bool success, int status, const std::string& message) = 0;
    virtual void OnLogoutFinished(bool success, int status, const std::string& message) = 0;
    virtual void OnUnregisterFinished(bool success, int status, const std::string& message) = 0;
    virtual void OnLocalUser(bool success, int status, const std::string& message, const KaKao_UserInfo& user) = 0;
    virtual void OnFriends(bool success, int status, const std::string& message, const Users& appFriends,
                           const Users& friends) = 0;
    virtual void OnMessageSent(bool success, int status, const std::string& message) = 0;
    virtual void OnStoryPosted(bool success, int status, const std::string& message) = 0;

protected:
    ~KelKakaoDelegate() = default;
};

// One platform's way to Kakao.
class IKelSocialKakaoImpl {
public:
    static std::unique_ptr<IKelSocialKakaoImpl> Create();

    virtual ~IKelSocialKakaoImpl() = default;

    virtual int GetLoginState() = 0;
    virtual void Login() = 0;
    virtual void CancelLogin() = 0;
    virtual void Logout() = 0;
    virtual void UnRegister() = 0;
    virtual void GetUserInfo() = 0;
    virtual void GetFriendsInfo() = 0;
    virtual void SendMessage(const std::string& receiver, const SEND_MESSAGE_DATA& data,
                             const KelSocialParams& params) = 0;
    virtual void SendInviteMessage(const std::string& receiver, const SEND_MESSAGE_DATA& data,
                                   const KelSocialParams& params) = 0;
    virtual void PostStory(const std::string& text, const std::string& imagePath) = 0;
    virtual KelSocialParams GetExecuteUrl() = 0;
};

class KelSocialKakao : public KelSocialFacade<KelSocialKakao, IKelSocialKakaoImpl, KelKakaoDelegate> {
public:
    bool IsLogined() { return m_impl->GetLoginState() == 1; }
    // False when already logged in, which the delegate is told.
    bool Login();
    bool CancelLogin();
    KelSocialParams GetExecuteUrl() { return m_impl->GetExecuteUrl(); }

    // These act only when logged in, and return whether that is so.
    bool Logout() { return IfLogined(&IKelSocialKakaoImpl::Logout); }
    bool Unregister() { return IfLogined(&IKelSocialKakaoImpl::UnRegister); }
    bool GetUserInfo() { return IfLogined(&IKelSocialKakaoImpl::GetUserInfo); }
    bool GetFriendsInfo() { return IfLogined(&IKelSocialKakaoImpl::GetFriendsInfo); }
    bool SendMessage(const std::string& receiver, const SEND_MESSAGE_DATA& data, const KelSocialParams& params) {
        return IfLogined(&IKelSocialKakaoImpl::SendMessage, receiver, data, params);
    }
    bool SendInviteMessage(const std::string& receiver, const SEND_MESSAGE_DATA& data, const KelSocialParams& params) {
        return IfLogined(&IKelSocialKakaoImpl::SendInviteMessage, receiver, data, params);
    }
    bool PostStory(const std::string& text, const std::string& imagePath) {
        return IfLogined(&IKelSocialKakaoImpl::PostStory, text, imagePath);
    }
};
