// Sina Weibo through the Java class SinaWeiboSocial, and the functions through which that reports.
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/social/VQSocialWeiboSina.h"
#include "libKelSDK/platform/android/KelJNIHelper.h"

namespace {

using Delegate = VQSocialWeiboSinaDelegate;
using User = KelSinaWeibo_UserInfo;
using engine::jni::toUtf8;

constexpr engine::jni::JavaClass kJava("com/pondlark/social/weibo/sina/SinaWeiboSocial", KelLogMissingSocialMethod);
// Used for the two calls that answer with `found`; it carries no handler for missing methods.
constexpr engine::jni::JavaClass kQuietJava(kJava.name());

// Most methods hand back Java's immediate bool, with false for a call that gave no value. The
// outcome of a request follows through the exported functions, which pass it to the delegate.
class VQSocialWeiboSinaImplAndroid : public IVQSocialWeiboSinaImpl {
public:
    bool IsLogined() override { return kJava.call<bool>("Native_IsSinaWeiboLogined").valueOr(false); }
    bool Login() override { return kJava.call<bool>("Native_SinaWeiboLogin").valueOr(false); }
    bool CancelLogin() override { return kJava.call<bool>("Native_SinaWeiboCancelLogin").valueOr(false); }
    bool Logout() override { return kJava.call<bool>("Native_SinaWeiboLogout").valueOr(false); }
    bool GetUserInfo() override { return kJava.call<bool>("Native_SinaWeiboGetUserInfo").valueOr(false); }
    bool GetFriendsInfo() override { return kJava.call<bool>("Native_SinaWeiboGetFriendsProfile").valueOr(false); }
    // Has no Java call behind it, so false here says nothing about the account.
    bool Unregister() override { return false; }
    bool SendInviteMessage(const std::string& receiver, const KEL_SINA_WEIBO_SEND_MESSAGE_DATA& data) override {
        // Answers with the call's `found` and drops the bool that Java returned. True therefore
        // does not mean that Java accepted the message: if the method runs and returns false, the
        // caller still gets true.
        return kQuietJava.call<bool>("Native_SinaWeiboSendInviteMessage", receiver, data.nickName, data.GetLevelScore())
            .found;
    }
    // The params are ignored; text and image path are all that reaches Java. As with the
    // invitation, the result is `found`, not Java's own answer.
    bool PostStory(const std::string& text, const std::string& imagePath, const KelSocialParams&) override {
        return kQuietJava.call<bool>("Native_SinaWeiboPostStory", text, imagePath).found;
    }
};

// Runs the delegate on the thread that Java calls from, before the native function returns, so the
// arguments can go by reference. A "Begin" in the log without its "End" means that the delegate's
// operation did not return normally.
template <class Operation, class... Args>
void Tell(const char* callback, Operation operation, const Args&... args) {
    KelLog("Begin %s", callback);
    // Fetched anew for each event, so a change of delegate takes effect with the next one.
    if (Delegate* delegate = VQSocialWeiboSina::GetInstance()->GetDelegate()) {
        (delegate->*operation)(args...);
    } else {
        KelLog("%s, no delegate", callback);
    }
    KelLog("End %s", callback);
}

// Without data it reports a failure, whose message is the text that Java sent.
template <class Operation, class Data>
void TellData(const char* callback, Operation operation, const std::optional<Data>& data, const std::string& text) {
    // On success the message is empty, and the text from Java is not passed on.
    if (data) return Tell(callback, operation, true, "", *data);
    KelLog(KEL_LOG_ERROR, "%s failed: %s", callback, text.c_str());
    // The delegate gets a default Data, so it has to look at the success flag before using it. If
    // Java reported success but the data was unreadable, the message is the whole raw reply.
    Tell(callback, operation, false, text, Data());
}

}  // namespace

std::unique_ptr<IVQSocialWeiboSinaImpl> IVQSocialWeiboSinaImpl::Create() {
    return std::make_unique<VQSocialWeiboSinaImplAndroid>();
}

extern "C" {

JNIEXPORT void Java_com_pondlark_social_weibo_sina_SinaWeiboSocial_LoginFinished(JNIEnv* env, jclass, jboolean success,
                                                                                 jstring text) {
    // The text is passed on for a success as well as for a failure. `__func__` is the full name of
    // the JNI function, which is what the log shows.
    Tell(__func__, &Delegate::OnLoginFinished, success, toUtf8(env, text));
}

JNIEXPORT void Java_com_pondlark_social_weibo_sina_SinaWeiboSocial_LogoutFinished(JNIEnv* env, jclass, jboolean success,
                                                                                  jstring text) {
    Tell(__func__, &Delegate::OnLogoutFinished, success, toUtf8(env, text));
}

JNIEXPORT void Java_com_pondlark_social_weibo_sina_SinaWeiboSocial_SendInviteLinkMessageFinished(JNIEnv* env, jclass,
                                                                                                 jboolean success,
                                                                                                 jstring text) {
    Tell(__func__, &Delegate::OnInviteLinkMessageSent, success, toUtf8(env, text));
}

JNIEXPORT void Java_com_pondlark_social_weibo_sina_SinaWeiboSocial_PostStoryFinished(JNIEnv* env, jclass,
                                                                                     jboolean success, jstring text) {
    Tell(__func__, &Delegate::OnStoryPosted, success, toUtf8(env, text));
}

JNIEXPORT void Java_com_pondlark_social_weibo_sina_SinaWeiboSocial_GetUserProfile(JNIEnv* env, jclass, jboolean success,
                                                                                  jstring text) {
    // Kept apart from the parsed value because TellData needs the raw text as the message of a
    // failure.
    const std::string reply = toUtf8(env, text);
    const Json::Value json = KelParseJson(reply).value_or(Json::Value());
    // Needs both Java's flag and an object: a success with the text "[]" still becomes a failure.
    // The explicit std::optional gives both branches of the conditional a common type, which User
    // and std::nullopt lack.
    const auto user = success && json.isObject() ? std::optional(KelJsonRead<User>(json)) : std::nullopt;
    TellData(__func__, &Delegate::OnUserProfile, user, reply);
}

JNIEXPORT void Java_com_pondlark_social_weibo_sina_SinaWeiboSocial_GetFriendsFinished(JNIEnv* env, jclass,
                                                                                      jboolean success, jstring text) {
    const std::string reply = toUtf8(env, text);
    const Json::Value json = KelParseJson(reply).value_or(Json::Value());
    // The friends are looked up under "users" inside the reply, not taken from the reply itself.
    // After a failure the reply is not searched, even if it holds such a list.
    const auto friends = success ? KelJsonList(KelJsonMember(json, "users"), KelJsonRead<User>) : std::nullopt;
    TellData(__func__, &Delegate::OnFriends, friends, reply);
}

// The delegate has no operation for these two.
JNIEXPORT void Java_com_pondlark_social_weibo_sina_SinaWeiboSocial_UnregisterFinished(JNIEnv*, jclass, jboolean,
                                                                                      jstring) {}

// The empty body has a use: a Java call to a native method without a definition throws
// UnsatisfiedLinkError.
JNIEXPORT void Java_com_pondlark_social_weibo_sina_SinaWeiboSocial_SendMessageFinished(JNIEnv*, jclass, jboolean,
                                                                                       jstring) {}

}  // extern "C"
