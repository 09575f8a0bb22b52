#include "libKelSDK/core/social/KelSocialGooglePlus.h"
#include "libKelSDK/core/social/KelSocialKakao.h"
#include "libKelSDK/core/social/VQSocialWeiboSina.h"
#include "tests/support/JavaFixture.h"

using namespace testing;
using engine::jni::JavaClass;
using namespace std::string_literals;

namespace {

using Text = const std::string&;

struct GoogleDelegate : KelGooglePlusDelegate {
    MOCK_METHOD(void, OnAuthFinished, (bool, Text), (override));
    MOCK_METHOD(void, OnUnregisterFinished, (bool, Text), (override));
    MOCK_METHOD(void, OnUserProfile, (bool, Text, const KelGooglePlus_UserInfo&), (override));
    MOCK_METHOD(void, OnFriends, (bool, Text, const std::vector<KelGooglePlus_UserInfo>&), (override));
    MOCK_METHOD(void, OnShareFinished, (bool, Text), (override));
};

struct KakaoDelegate : KelKakaoDelegate {
    MOCK_METHOD(void, OnLoginFinished, (bool, int, Text), (override));
    MOCK_METHOD(void, OnLogoutFinished, (bool, int, Text), (override));
    MOCK_METHOD(void, OnUnregisterFinished, (bool, int, Text), (override));
    MOCK_METHOD(void, OnLocalUser, (bool, int, Text, const KaKao_UserInfo&), (override));
    MOCK_METHOD(void, OnFriends, (bool, int, Text, const Users&, const Users&), (override));
    MOCK_METHOD(void, OnMessageSent, (bool, int, Text), (override));
    MOCK_METHOD(void, OnStoryPosted, (bool, int, Text), (override));
};

struct WeiboDelegate : VQSocialWeiboSinaDelegate {
    MOCK_METHOD(void, OnLoginFinished, (bool, Text), (override));
    MOCK_METHOD(void, OnLogoutFinished, (bool, Text), (override));
    MOCK_METHOD(void, OnUserProfile, (bool, Text, const KelSinaWeibo_UserInfo&), (override));
    MOCK_METHOD(void, OnFriends, (bool, Text, const std::vector<KelSinaWeibo_UserInfo>&), (override));
    MOCK_METHOD(void, OnInviteLinkMessageSent, (bool, Text), (override));
    MOCK_METHOD(void, OnStoryPosted, (bool, Text), (override));
};

template <class Facade, class Delegate>
class Network : public test::JavaFixture {
protected:
    Network() { network.SetDelegate(&delegate); }
    ~Network() override { network.SetDelegate(nullptr); }

    Facade& network = *Facade::GetInstance();
    StrictMock<Delegate> delegate;
    InSequence inOrder;
};

using GooglePlus = Network<KelSocialGooglePlus, GoogleDelegate>;
using Kakao = Network<KelSocialKakao, KakaoDelegate>;
using Weibo = Network<VQSocialWeiboSina, WeiboDelegate>;

constexpr JavaClass kGoogle("com/pondlark/social/google/GooglePlusSocial");
constexpr JavaClass kKakao("com/pondlark/social/kakao/KakaoSocial");
constexpr JavaClass kWeibo("com/pondlark/social/weibo/sina/SinaWeiboSocial");

TEST_F(GooglePlus, ForwardsWithoutALogin) {
    EXPECT_FALSE(network.IsGooglePlusLogined() || network.GooglePlusLogin() || network.GooglePlusCancelLogin() ||
                 network.GooglePlusLogout() || network.Unregister() || network.GetUserInfo() ||
                 network.GetFriendsInfo());
    EXPECT_EQ(java.calls().size(), 7u);
    java.answer("Native_GooglePlusShare", true);
    EXPECT_TRUE(network.ShareToUrl("title", "text", {"u"}));
    EXPECT_EQ(java.calls().back(), "Native_GooglePlusShare(title, text, [u])");
}

TEST_F(GooglePlus, ReportsOnlyThroughTheQueue) {
    kGoogle.call("AuthFinished", false);
    kGoogle.call("GetFriends", true, R"([{"user_id": "7"}])");
    kGoogle.call("GetFriends", true, "{}");
    kGoogle.call("GetUserProfile", true, "[]");
    EXPECT_CALL(delegate, OnAuthFinished(false, "Login failed"));
    EXPECT_CALL(delegate, OnFriends(true, "", ElementsAre(Field(&KelGooglePlus_UserInfo::userId, "7"))));
    EXPECT_CALL(delegate, OnFriends(false, "", IsEmpty()));
    EXPECT_CALL(delegate, OnUserProfile(false, "", _));
    sdk.HandleMessages();
}

TEST_F(Kakao, ActsOnlyWhenLoggedIn) {
    const SEND_MESSAGE_DATA data{"hello", "level", 12, "none.png", "template"};
    EXPECT_FALSE(network.SendMessage("to", data, {}));
    EXPECT_TRUE(network.Login());
    java.answer("Native_KakaoIsLogin", 5);
    EXPECT_CALL(delegate, OnLoginFinished(true, 0, "Already login"));
    EXPECT_FALSE(network.Login());
    EXPECT_TRUE(network.SendMessage("to", data, {{"b", "2"}, {"a", "1"}}) &&
                network.SendInviteMessage("to", data, {}) && network.PostStory("text", "image") &&
                network.GetUserInfo() && network.GetFriendsInfo() && network.Unregister() && network.Logout());
    auto calls = java.calls();
    calls.erase(std::remove(calls.begin(), calls.end(), "Native_KakaoIsLogin()"), calls.end());
    EXPECT_THAT(calls, ElementsAre("Native_KakaoLogin()",
                                   "Native_KakaoSendLinkMessage(to, hello, none.png, template, level, 12, a=1&b=2)",
                                   "Native_KakaoSendInviteLinkMessage(to, template, )",
                                   "Native_KakaoPostStory(text, image)", "Native_KakaoLocalUser()",
                                   "Native_KakaoGetFriends()", "Native_KakaoUnregister()", "Native_KakaoLogout()"));
}

TEST_F(Kakao, ReadsResults) {
    EXPECT_CALL(delegate, OnLoginFinished(true, 0, ""));
    EXPECT_CALL(delegate, OnStoryPosted(false, -4, "why"));
    EXPECT_CALL(delegate, OnLogoutFinished(false, -314001, "failed to parse json string from logout result"));
    EXPECT_CALL(delegate, OnFriends(true, 0, "", ElementsAre(Field(&KaKao_UserInfo::userId, "8")), IsEmpty()));
    EXPECT_CALL(delegate, OnFriends(false, -314001, _, IsEmpty(), IsEmpty()));
    kKakao.call("KakaoLoginFinished", true, R"({"status": "7", "message": "ignored"})");
    kKakao.call("KakaoPostStoryFinished", false, R"({"status": -4, "message": "why"})");
    kKakao.call("KakaoLogoutFinished", true, "[]");
    kKakao.call("KakaoGetFriendsFinished", true, R"({"app_friends_info": [{"user_id": 8, "nickname": []}]})");
    kKakao.call("KakaoGetFriendsFinished", true, R"({"friends_info": "x"})");
}

TEST_F(Weibo, ActsOnlyWhenLoggedIn) {
    EXPECT_FALSE(network.GetUserInfo());
    EXPECT_TRUE(network.Login() && network.CancelLogin() && network.Logout());
    java.answer("Native_IsSinaWeiboLogined", true);
    EXPECT_CALL(delegate, OnLoginFinished(true, "Already logined"));
    EXPECT_FALSE(network.Login());
    EXPECT_TRUE(network.GetUserInfo() && network.GetFriendsInfo() && network.SendMessage("to", {{}, "Al", "", 3}) &&
                network.PostStory("text", "image", {}) && network.Logout());
    auto calls = java.calls();
    calls.erase(std::remove(calls.begin(), calls.end(), "Native_IsSinaWeiboLogined()"), calls.end());
    EXPECT_THAT(calls,
                ElementsAre("Native_SinaWeiboLogin()", "Native_SinaWeiboCancelLogin()", "Native_SinaWeiboGetUserInfo()",
                            "Native_SinaWeiboGetFriendsProfile()", "Native_SinaWeiboSendInviteMessage(to, Al, 3)",
                            "Native_SinaWeiboPostStory(text, image)", "Native_SinaWeiboLogout()"));
}

TEST_F(Weibo, ReadsResults) {
    EXPECT_CALL(delegate, OnFriends(true, "", ElementsAre(Field(&KelSinaWeibo_UserInfo::id, "9"))));
    EXPECT_CALL(delegate, OnFriends(false, _, IsEmpty()));
    EXPECT_CALL(delegate, OnUserProfile(false, "3", _));
    kWeibo.call("GetFriendsFinished", true, R"({"users": [{"id": 1, "idstr": "9"}]})");
    kWeibo.call("GetFriendsFinished", true, "[]");
    kWeibo.call("GetUserProfile", true, "3");
}

TEST_F(Weibo, NamesEachCallbackInTheLogEvenWithoutADelegate) {
    constexpr const char* kExport = "Java_com_pondlark_social_weibo_sina_SinaWeiboSocial_PostStoryFinished";
    EXPECT_CALL(delegate, OnStoryPosted(true, "posted"));
    kWeibo.call("PostStoryFinished", true, "posted");
    network.SetDelegate(nullptr);
    kWeibo.call("PostStoryFinished", false, "unheard");
    EXPECT_THAT(log.lines(), ElementsAre("Begin "s + kExport, "End "s + kExport, "Begin "s + kExport,
                                         kExport + ", no delegate"s, "End "s + kExport));
}

}  // namespace
