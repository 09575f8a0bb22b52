// Facebook through the Java class KelSocialSDKFacebook, which knows this object by a handle.
#pragma once

#include <cstdint>
#include <functional>

#include "libKelSDK/core/social/KelSocialFacebookImpl.h"

class KelSocialFacebookImplAndroid : public KelSocialFacebookImpl {
public:
    KelSocialFacebookImplAndroid();
    // Waits for a callback that is under way on another thread.
    ~KelSocialFacebookImplAndroid() override;

    // Runs `report` if the handle's object still lives and has a delegate; it cannot go meanwhile.
    static void WithDelegate(int64_t handle, const std::function<void(KelFacebookDelegate&)>& report);

    void SetDelegate(KelFacebookDelegate* delegate) override;
    void Login() override;
    void Login(const std::vector<std::string>& permissions) override;
    void Logout() override;
    bool IsSessionActive() override;
    std::string AccessToken() override;
    std::vector<std::string> CurrentPermissions() override;
    void FetchFriendsInfo(int limit) override;
    void FetchInvitableFriends(int limit) override;
    void FetchUserInfo() override;
    void FetchRequests() override;
    void PostStory(const std::string& name, const std::string& caption, const std::string& description,
                   const std::string& link, const std::string& picture) override;
    void PostCustomStory(const std::string& action, const std::string& objectType,
                         const std::string& objectUrl) override;
    void SendRequest(const std::string& title, const std::string& message, const std::string& action,
                     const std::string& objectId, const std::string& data,
                     const std::vector<std::string>& recipients) override;
    void DeleteRequests(const std::vector<std::string>& requestIds) override;

private:
    const int64_t m_handle;
};

// Null for a handle whose object is gone or has no delegate.
extern "C" KelFacebookDelegate* _getDelegate(int64_t handle);
