// Google+ as an application uses it. Results reach the delegate through the SDK's message queue.
#pragma once

#include "libKelSDK/core/social/KelSocialFacade.h"

struct KelGooglePlus_UserInfo : KelJsonRecord {
    void Parse(const Json::Value& json) override;

    std::string userId, displayName, imageUrl, email, gender, language;
    bool installed = false;

protected:
    std::vector<Field> Fields() override;
};

struct KEL_GOOGLE_PLUS_SEND_MESSAGE_DATA {
    std::string message;
};

class KelGooglePlusDelegate {
public:
    virtual void OnAuthFinished(bool success, const std::string& message) = 0;
    virtual void OnUnregisterFinished(bool success, const std::string& message) = 0;
    virtual void OnUserProfile(bool success, const std::string& message, const KelGooglePlus_UserInfo& user) = 0;
    virtual void OnFriends(bool success, const std::string& message,
                           const std::vector<KelGooglePlus_UserInfo>& friends) = 0;
    virtual void OnShareFinished(bool success, const std::string& message) = 0;

protected:
    ~KelGooglePlusDelegate() = default;
};

// One platform's way to Google+. As it stands it is the empty one, which declines everything.
class IKelSocialGooglePlusImpl {
public:
    static std::unique_ptr<IKelSocialGooglePlusImpl> Create();

    virtual ~IKelSocialGooglePlusImpl() = default;

    virtual void Init() {}
    virtual bool IsGooglePlusLogined() { return false; }
    virtual bool GooglePlusLogin() { return false; }
    virtual bool GooglePlusCancelLogin() { return false; }
    virtual bool GooglePlusLogout() { return false; }
    virtual bool Unregister() { return false; }
    virtual bool GetUserInfo() { return false; }
    virtual bool GetFriendsInfo() { return false; }
    virtual bool ShareToUrl(const std::string&, const std::string&, const std::vector<std::string>&) { return false; }
    virtual void SendMessage(const KEL_GOOGLE_PLUS_SEND_MESSAGE_DATA&) {}
    virtual void Share(const std::string&) {}
    virtual void GetPersonInfo(const std::string&) {}
    virtual std::string GetAccessToken() { return ""; }
};

class KelSocialGooglePlus
    : public KelSocialFacade<KelSocialGooglePlus, IKelSocialGooglePlusImpl, KelGooglePlusDelegate> {
public:
    void Init() { m_impl->Init(); }
    bool IsGooglePlusLogined() { return m_impl->IsGooglePlusLogined(); }
    bool GooglePlusLogin() { return m_impl->GooglePlusLogin(); }
    bool GooglePlusCancelLogin() { return m_impl->GooglePlusCancelLogin(); }
    bool GooglePlusLogout() { return m_impl->GooglePlusLogout(); }
    bool Unregister() { return m_impl->Unregister(); }
    bool GetUserInfo() { return m_impl->GetUserInfo(); }
    bool GetFriendsInfo() { return m_impl->GetFriendsInfo(); }
    bool ShareToUrl(const std::string& title, const std::string& text, const std::vector<std::string>& urls) {
        return m_impl->ShareToUrl(title, text, urls);
    }
    void SendMessage(const KEL_GOOGLE_PLUS_SEND_MESSAGE_DATA& data) { m_impl->SendMessage(data); }
    void Share(const std::string& text) { m_impl->Share(text); }
    void GetPersonInfo(const std::string& userId) { m_impl->GetPersonInfo(userId); }
    std::string GetAccessToken() { return m_impl->GetAccessToken(); }
};
