// One platform's way to Facebook. The base does nothing.
#pragma once

#include <memory>

#include "libKelSDK/core/noncopyable.h"
#include "libKelSDK/core/social/KelFacebookDelegate.h"

class KelSocialFacebookImpl : public kelsdk::noncopyable {
public:
    static std::unique_ptr<KelSocialFacebookImpl> Create();

    virtual void SetDelegate(KelFacebookDelegate*) {}
    virtual void Login() {}
    virtual void Login(const std::vector<std::string>&) {}
    virtual void Logout() {}
    virtual bool IsSessionActive() { return false; }
    virtual std::string AccessToken() { return {}; }
    virtual std::vector<std::string> CurrentPermissions() { return {}; }
    virtual void FetchFriendsInfo(int) {}
    virtual void FetchInvitableFriends(int) {}
    virtual void FetchUserInfo() {}
    virtual void FetchRequests() {}
    virtual void PostStory(const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&) {}
    virtual void PostCustomStory(const std::string&, const std::string&, const std::string&) {}
    virtual void SendRequest(const std::string&, const std::string&, const std::string&, const std::string&,
                             const std::string&, const std::vector<std::string>&) {}
    virtual void DeleteRequests(const std::vector<std::string>&) {}
};
