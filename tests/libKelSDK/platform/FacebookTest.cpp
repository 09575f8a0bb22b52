#include <thread>

#include "libKelSDK/core/social/KelSocialFacebook.h"
#include "tests/support/JavaFixture.h"

using namespace testing;
using engine::jni::JavaClass;

namespace {

using Text = const std::string&;

struct Delegate : KelFacebookDelegate {
    MOCK_METHOD(void, OnSessionResult, (int, Text), (override));
    MOCK_METHOD(void, OnUserInfoResult, (int, Text, const KelSocialUserInfo*), (override));
    MOCK_METHOD(void, OnStoryResult, (int, Text), (override));
    MOCK_METHOD(void, OnFriendsInfoResult, (int, Text, const Friends*), (override));
    MOCK_METHOD(void, OnInvitableFriendsResult, (int, Text, const Invitable*), (override));
    MOCK_METHOD(void, OnSendRequestResult, (int, Text, const Ids*), (override));
    MOCK_METHOD(void, OnRequestsResult, (int, Text, const Requests*), (override));
    MOCK_METHOD(void, OnDeleteRequestResult, (int, Text, Text), (override));
    MOCK_METHOD(void, OnPublishPermission, (bool), (override));
    MOCK_METHOD(void, OnLogin, (int, Text), (override));
    MOCK_METHOD(void, OnLogout, (int, Text), (override));
    MOCK_METHOD(void, OnSessionStateChange, (int, Text, int), (override));
    MOCK_METHOD(void, OnUserDetail, (int, Text, const KelSocialUserInfo*), (override));
    MOCK_METHOD(void, OnFriends, (int, Text, const Friends*), (override));
    MOCK_METHOD(void, OnInvitableFriends, (int, Text, const Invitable*), (override));
    MOCK_METHOD(void, OnFetchRequests, (int, Text, const Requests*), (override));
    MOCK_METHOD(void, OnDeleteRequests, (int, Text, Text), (override));
    MOCK_METHOD(void, OnCustomStory, (int, Text), (override));
    MOCK_METHOD(void, OnShare, (int, Text), (override));
    MOCK_METHOD(void, OnSendRequest, (int, Text, const Ids*), (override));
};

class Facebook : public test::JavaFixture {
protected:
    Facebook() {
        facebook->SetDelegate(&delegate);
        java.forgetCalls();
    }

    template <class... Args>
    void Report(const char* callback, Args... args) {
        EXPECT_TRUE(
            JavaClass("com/pondlark/social/facebook/KelSocialSDKFacebook").call(callback, handle, args...).value);
    }

    StrictMock<Delegate> delegate;
    std::optional<KelSocialFacebook> facebook{std::in_place};
    const int64_t handle = std::stoll(java.calls("Native_SetPtr").at(0).at(0));
    InSequence inOrder;
};

using FacebookThreaded = Facebook;

TEST_F(Facebook, CallsJava) {
    facebook->Login();
    facebook->FetchUserInfo();
    facebook->FetchFriendsInfo(3);
    facebook->FetchInvitableFriends(4);
    facebook->FetchRequests();
    facebook->PostStory("a", "b", "c", "d", "e");
    facebook->PostCustomStory("a", "b", "c");
    const Json::Value data = 7;
    facebook->AskFor("t", "m", "object", &data, {"x"});
    facebook->SendTurnNotification("t", "m", nullptr, {});
    facebook->DeleteRequests({});
    facebook->DeleteRequests({"r"});
    facebook->Logout();
    EXPECT_THAT(java.calls(),
                ElementsAre("Native_Login([public_profile, email, user_friends])", "Native_FetchUserInfo()",
                            "Native_FetchFriendsInfo(3)", "Native_FetchInvitableFriends(4)", "Native_FetchRequests()",
                            "Native_PostStory(a, b, c, d, e)", "Naitve_PostCustomStory(a, b, c)",
                            "Native_SendRequest(t, m, askfor, object, 7\n, [x])",
                            "Native_SendRequest(t, m, turn, , , [])", "Native_DeleteRequest([r])", "Native_Logout()"));

    EXPECT_FALSE(facebook->IsSessionActive());
    EXPECT_EQ(facebook->AccessToken(), "");
    java.answer("Native_CurrentPermissions", std::string("a,b"));
    EXPECT_THAT(facebook->CurrentPermissions(), ElementsAre("a", "b"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Facebook, TurnsTypesIntoCodes) {
    for (const auto& [type, session, story] : {std::tuple{1, 200, 302}, {2, 202, 301}, {9, 201, 300}}) {
        EXPECT_CALL(delegate, OnSessionResult(session, "m"));
        EXPECT_CALL(delegate, OnStoryResult(story, "m"));
        Report("sessionCallback", type, "m");
        Report("postStroyCallback", type, "m");
    }
    EXPECT_CALL(delegate, OnSendRequestResult(502, "Send request successful.", Pointee(ElementsAre("a", "b", "c"))));
    EXPECT_CALL(delegate, OnSendRequestResult(502, _, Pointee(IsEmpty())));
    EXPECT_CALL(delegate, OnSendRequestResult(501, "no", IsNull()));
    Report("sendRequestCallback", 1, "a,b,c");
    Report("sendRequestCallback", 1, "");
    Report("sendRequestCallback", 2, "no");
}

TEST_F(Facebook, RoutesEachCallbackToItsOwnOperation) {
    EXPECT_CALL(delegate, OnStoryResult(304, "m"));
    EXPECT_CALL(delegate, OnDeleteRequestResult(800, "a", "b"));
    EXPECT_CALL(delegate, OnPublishPermission(true));
    EXPECT_CALL(delegate, OnInvitableFriendsResult(651, "Get invitable friends info success", Pointee(SizeIs(1))));
    EXPECT_CALL(delegate, OnLogout(1, "m"));
    EXPECT_CALL(delegate, OnCustomStory(2, "m"));
    EXPECT_CALL(delegate, OnShare(4, "m"));
    EXPECT_CALL(delegate, OnSessionStateChange(1, "m", 7));
    EXPECT_CALL(delegate, OnDeleteRequests(1, "m", "t"));
    EXPECT_CALL(delegate, OnSendRequest(1, "m", Pointee(ElementsAre("a", "b"))));
    EXPECT_CALL(delegate, OnUserDetail(0, "m", IsNull()));
    EXPECT_CALL(delegate, OnFriends(1, "m", Pointee(IsEmpty())));
    Report("postCustomStroyCallback", true, "m");
    Report("deleteRequestCallback", false, "a", "b");
    Report("publishPermissionCallback", true);
    Report("invitableFriendsCallback", true, R"({"data": [{"id": "1"}]})");
    Report("nativeCallbackLogout", 1, "m");
    Report("nativeCallbackCustomStory", 2, "m");
    Report("nativeCallbackShare", 4, "m");
    Report("nativeCallbackSessionStateChange", 1, "m", 7);
    Report("nativeCallbackDeleteRequests", 1, "m", "t");
    Report("nativeCallbackSendRequest", 1, "m", "a,b");
    Report("nativeCallbackUserDetail", 0, "m", "{}");
    Report("nativeCallbackFriends", 1, "m", R"({"data": []})");
}

TEST_F(Facebook, ReadsRecords) {
    KelSocialUserInfo user;
    Delegate::Requests requests;
    EXPECT_CALL(delegate, OnUserInfoResult(211, "Get user info success", NotNull())).WillOnce(SaveArgPointee<2>(&user));
    EXPECT_CALL(delegate, OnFetchRequests(1, "m", NotNull())).WillOnce(SaveArgPointee<2>(&requests));
    Report("userInfoCallback", true,
           R"({"id": "1", "name": 5, "first_name": "Al", "installed": true, "picture": {"data": {"url": "p"}}})");
    Report("nativeCallbackFetchRequests", 1, "m", R"({"data": [{"id": "r", "from": {"name": "Bo"}, "to": 3}]})");

    const auto copy = KelJsonRead<KelSocialUserInfo>(user.toJSON());
    EXPECT_THAT(std::tie(copy.userId, copy.name, copy.firstName, copy.pictureUrl, copy.installed),
                FieldsAre("1", "", "Al", "p", true));
    EXPECT_EQ(requests.at(0).requestId + requests.at(0).senderName, "rBo");
}

TEST_F(Facebook, TakesTheFailurePathForJsonOfTheWrongShape) {
    for (const char* text : {"", "[1]", R"({"data": 1})", R"({"data": [1]})"}) {
        EXPECT_CALL(delegate, OnFriendsInfoResult(650, _, IsNull()));
        EXPECT_CALL(delegate, OnRequestsResult(702, "Get request json parse error.", IsNull()));
        EXPECT_CALL(delegate, OnInvitableFriends(3, "Invitable friends info parse failed.", IsNull()));
        Report("friendsInfoCallback", true, text);
        Report("requestCallback", true, text);
        Report("nativeCallbackInvitableFriends", 1, "m", text);
    }
}

TEST_F(FacebookThreaded, CallsNothingOnceTheObjectIsGone) {
    EXPECT_CALL(delegate, OnLogin(1, "racing")).Times(AnyNumber());
    std::thread reporter([this] {
        for (int i = 0; i < 50; ++i) Report("nativeCallbackLogin", 1, "racing");
    });
    facebook.reset();
    reporter.join();
    Report("nativeCallbackLogin", 1, "too late");

    facebook.emplace().SetDelegate(&delegate);
    Report("nativeCallbackLogin", 1, "meant for the object before");
}

}  // namespace
