// Facebook as an application uses it. Results arrive at the delegate, which must outlive this object.
#pragma once

#include "libKelSDK/core/social/KelSocialFacebookImpl.h"

class KelSocialFacebook : public kelsdk::noncopyable {
public:
    void SetDelegate(KelFacebookDelegate* delegate) { m_impl->SetDelegate(delegate); }
    void Login() { m_impl->Login(); }
    void Login(const std::vector<std::string>& permissions) { m_impl->Login(permissions); }
    void Logout() { m_impl->Logout(); }
    bool IsSessionActive() { return m_impl->IsSessionActive(); }
    std::string AccessToken() { return m_impl->AccessToken(); }
    std::vector<std::string> CurrentPermissions() { return m_impl->CurrentPermissions(); }
    void FetchFriendsInfo(int limit) { m_impl->FetchFriendsInfo(limit); }
    void FetchInvitableFriends(int limit) { m_impl->FetchInvitableFriends(limit); }
    void FetchUserInfo() { m_impl->FetchUserInfo(); }
    void FetchRequests() { m_impl->FetchRequests(); }
    void PostStory(const std::string& name, const std::string& caption, const std::string& description,
                   const std::string& link, const std::string& picture) {
        m_impl->PostStory(name, caption, description, link, picture);
    }
    void PostCustomStory(const std::string& action, const std::string& objectType, const std::string& objectUrl) {
        m_impl->PostCustomStory(action, objectType, objectUrl);
    }
    void DeleteRequests(const std::vector<std::string>& requestIds) { m_impl->DeleteRequests(requestIds); }

    // The kinds of request. `data` may be null.
    void SendMessageToFriends(const std::string& title, const std::string& message, const Json::Value* data,
                              const std::vector<std::string>& recipients);
    void AskFor(const std::string& title, const std::string& message, const std::string& objectId,
                const Json::Value* data, const std::vector<std::string>& recipients);
    void SentGift(const std::string& title, const std::string& message, const std::string& objectId,
                  const Json::Value* data, const std::vector<std::string>& recipients);
    void SendTurnNotification(const std::string& title, const std::string& message, const Json::Value* data,
                              const std::vector<std::string>& recipients);

private:
    std::unique_ptr<KelSocialFacebookImpl> m_impl = KelSocialFacebookImpl::Create();
};
