// How an application hears of Facebook's results. Every call arrives on a Java thread.
#pragma once

#include "libKelSDK/core/social/KelSocialFacebookRecords.h"

enum KEL_FACEBOOK_CODE {
    KEL_FACEBOOK_PARSE_FAILED = 3,  // as a status
    KEL_FACEBOOK_SESSION_OPENED = 200,
    KEL_FACEBOOK_SESSION_FAILED = 201,
    KEL_FACEBOOK_SESSION_CLOSED = 202,
    KEL_FACEBOOK_USER_INFO_FAILED = 210,
    KEL_FACEBOOK_USER_INFO_OK = 211,
    KEL_FACEBOOK_STORY_FAILED = 300,
    KEL_FACEBOOK_STORY_CANCELLED = 301,
    KEL_FACEBOOK_STORY_OK = 302,
    KEL_FACEBOOK_CUSTOM_STORY_FAILED = 303,
    KEL_FACEBOOK_CUSTOM_STORY_OK = 304,
    KEL_FACEBOOK_SEND_REQUEST_FAILED = 500,
    KEL_FACEBOOK_SEND_REQUEST_CANCELLED = 501,
    KEL_FACEBOOK_SEND_REQUEST_OK = 502,
    KEL_FACEBOOK_FRIENDS_FAILED = 650,
    KEL_FACEBOOK_FRIENDS_OK = 651,
    KEL_FACEBOOK_REQUESTS_FAILED = 702,
    KEL_FACEBOOK_REQUESTS_OK = 703,
    KEL_FACEBOOK_DELETE_REQUEST_FAILED = 800,
    KEL_FACEBOOK_DELETE_REQUEST_OK = 801,
};

// A pointer is null on failure, and otherwise valid until the call returns.
class KelFacebookDelegate {
public:
    using Ids = std::vector<std::string>;
    using Friends = std::vector<KelSocialBasicUserInfo>;
    using Invitable = std::vector<KelFacebookInviteInfo>;
    using Requests = std::vector<KelFacebookIncomingRequest>;

    virtual ~KelFacebookDelegate() = default;

    // The first generation of callbacks, with a KEL_FACEBOOK_CODE.
    virtual void OnSessionResult(int code, const std::string& message) = 0;
    virtual void OnUserInfoResult(int code, const std::string& message, const KelSocialUserInfo* user) = 0;
    virtual void OnStoryResult(int code, const std::string& message) = 0;
    virtual void OnFriendsInfoResult(int code, const std::string& message, const Friends* friends) = 0;
    virtual void OnInvitableFriendsResult(int code, const std::string& message, const Invitable* friends) = 0;
    virtual void OnSendRequestResult(int code, const std::string& message, const Ids* recipients) = 0;
    virtual void OnRequestsResult(int code, const std::string& message, const Requests* requests) = 0;
    virtual void OnDeleteRequestResult(int code, const std::string& first, const std::string& second) = 0;
    virtual void OnPublishPermission(bool granted) = 0;

    // The second, with Java's own status; 0 carries no data.
    virtual void OnLogin(int status, const std::string& message) = 0;
    virtual void OnLogout(int status, const std::string& message) = 0;
    virtual void OnSessionStateChange(int status, const std::string& message, int state) = 0;
    virtual void OnUserDetail(int status, const std::string& message, const KelSocialUserInfo* user) = 0;
    virtual void OnFriends(int status, const std::string& message, const Friends* friends) = 0;
    virtual void OnInvitableFriends(int status, const std::string& message, const Invitable* friends) = 0;
    virtual void OnFetchRequests(int status, const std::string& message, const Requests* requests) = 0;
    virtual void OnDeleteRequests(int status, const std::string& message, const std::string& text) = 0;
    virtual void OnCustomStory(int status, const std::string& message) = 0;
    virtual void OnShare(int status, const std::string& message) = 0;
    virtual void OnSendRequest(int status, const std::string& message, const Ids* recipients) = 0;
};
