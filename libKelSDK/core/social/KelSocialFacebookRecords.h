// What Facebook tells about users and requests.
#pragma once

#include "libKelSDK/core/KelJson.h"

struct KelSocialBasicUserInfo : KelJsonRecord {
    std::string userId;
    std::string name;
    std::string pictureUrl;
    bool installed = false;

protected:
    std::vector<Field> Fields() override {
        return {{"fb_id", &userId}, {"name", &name}, {"pic_url", &pictureUrl}, {"installed", &installed}};
    }
};

struct KelSocialUserInfo : KelSocialBasicUserInfo {
    std::string firstName, lastName, link, gender, locale, email;

protected:
    std::vector<Field> Fields() override {
        auto fields = KelSocialBasicUserInfo::Fields();
        fields.insert(fields.end(), {{"fname", &firstName},
                                     {"lname", &lastName},
                                     {"link", &link},
                                     {"gender", &gender},
                                     {"locale", &locale},
                                     {"email", &email}});
        return fields;
    }
};

struct KelFacebookIncomingRequest : KelJsonRecord {
    std::string requestId, senderId, senderName, message, data, createdTime;
    std::string recipientId, recipientName;  // not serialised

protected:
    std::vector<Field> Fields() override {
        return {{"request_id", &requestId}, {"sender_id", &senderId}, {"sender_name", &senderName},
                {"msg", &message},          {"data", &data},          {"create_time", &createdTime}};
    }
};

struct KelFacebookInviteInfo {
    std::string userId;
    std::string name;
    std::string pictureUrl;
};

// Facebook's own replies as records; nothing for a text of another shape.
std::optional<KelSocialUserInfo> KelParseFacebookUser(const std::string& text);
std::optional<std::vector<KelSocialBasicUserInfo>> KelParseFacebookFriends(const std::string& text);
std::optional<std::vector<KelFacebookInviteInfo>> KelParseFacebookInvitableFriends(const std::string& text);
std::optional<std::vector<KelFacebookIncomingRequest>> KelParseFacebookRequests(const std::string& text);
