#include "libKelSDK/core/social/KelSocialFacebookRecords.h"

namespace {

template <class Person>
Person ReadPerson(const Json::Value& json) {
    Person person;
    person.userId = KelJsonString(json, "id");
    person.name = KelJsonString(json, "name");
    person.pictureUrl = KelJsonString(KelJsonMember(KelJsonMember(json, "picture"), "data"), "url");
    if constexpr (std::is_base_of_v<KelSocialBasicUserInfo, Person>) person.installed = KelJsonBool(json, "installed");
    return person;
}

KelFacebookIncomingRequest ReadRequest(const Json::Value& json) {
    KelFacebookIncomingRequest request;
    request.requestId = KelJsonString(json, "id");
    request.message = KelJsonString(json, "message");
    request.data = KelJsonString(json, "data");
    request.createdTime = KelJsonString(json, "created_time");
    request.senderId = KelJsonString(json["from"], "id");
    request.senderName = KelJsonString(json["from"], "name");
    request.recipientId = KelJsonString(json["to"], "id");
    request.recipientName = KelJsonString(json["to"], "name");
    return request;
}

template <class Read>
auto ReadData(const std::string& text, Read read) {
    return KelJsonList(KelJsonMember(KelParseJson(text).value_or(Json::Value()), "data"), read);
}

}  // namespace

std::optional<KelSocialUserInfo> KelParseFacebookUser(const std::string& text) {
    const auto json = KelParseJson(text);
    if (!json || !json->isObject()) return std::nullopt;
    auto user = ReadPerson<KelSocialUserInfo>(*json);
    user.firstName = KelJsonString(*json, "first_name");
    user.lastName = KelJsonString(*json, "last_name");
    user.link = KelJsonString(*json, "link");
    user.gender = KelJsonString(*json, "gender");
    user.locale = KelJsonString(*json, "locale");
    user.email = KelJsonString(*json, "email");
    return user;
}

std::optional<std::vector<KelSocialBasicUserInfo>> KelParseFacebookFriends(const std::string& text) {
    return ReadData(text, ReadPerson<KelSocialBasicUserInfo>);
}

std::optional<std::vector<KelFacebookInviteInfo>> KelParseFacebookInvitableFriends(const std::string& text) {
    return ReadData(text, ReadPerson<KelFacebookInviteInfo>);
}

std::optional<std::vector<KelFacebookIncomingRequest>> KelParseFacebookRequests(const std::string& text) {
    return ReadData(text, ReadRequest);
}
