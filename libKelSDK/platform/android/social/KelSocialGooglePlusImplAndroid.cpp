// Google+ through the Java class GooglePlusSocial, and the functions through which that reports.
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelSDKUtil.h"
#include "libKelSDK/core/social/KelSocialGooglePlus.h"
#include "libKelSDK/platform/android/KelJNIHelper.h"

namespace {

using Delegate = KelGooglePlusDelegate;
using User = KelGooglePlus_UserInfo;

// The handler passed here is what sets this apart from kQuietJava, which names the same class
// without one.
constexpr engine::jni::JavaClass kJava("com/pondlark/social/google/GooglePlusSocial", KelLogMissingSocialMethod);
constexpr engine::jni::JavaClass kQuietJava(kJava.name());

// The bool is what Java answered at once, and false also stands for a call that gave no value. How
// a login, share or query ended comes later, through the exported functions below.
class KelSocialGooglePlusImplAndroid : public IKelSocialGooglePlusImpl {
public:
    bool IsGooglePlusLogined() override { return kJava.call<bool>("Native_IsGooglePlusLogined").valueOr(false); }
    bool GooglePlusLogin() override { return kJava.call<bool>("Native_GooglePlusLogin").valueOr(false); }
    bool GooglePlusCancelLogin() override { return kJava.call<bool>("Native_GooglePlusCancelLogin").valueOr(false); }
    bool GooglePlusLogout() override { return kJava.call<bool>("Native_GooglePlusLogout").valueOr(false); }
    bool Unregister() override { return kJava.call<bool>("Native_GooglePlusUnregister").valueOr(false); }
    // Goes through kQuietJava, so KelLogMissingSocialMethod plays no part in this call, unlike in
    // the others.
    bool GetUserInfo() override { return kQuietJava.call<bool>("Native_GooglePlusGetUserInfo").valueOr(false); }
    bool GetFriendsInfo() override { return kJava.call<bool>("Native_GooglePlusGetFriendsProfile").valueOr(false); }
    bool ShareToUrl(const std::string& title, const std::string& text, const std::vector<std::string>& urls) override {
        KelLog("%s, Call Native_GooglePlusShare", __func__);
        const bool shared = kJava.call<bool>("Native_GooglePlusShare", title, text, urls).valueOr(false);
        KelLog("%s, Call Native_GooglePlusShare return %d", __func__, shared);
        return shared;
    }
};

// The delegate is fetched again when the queue gets to the call, since it may have been withdrawn by then.
template <class Operation, class... Args>
void Queue(Operation operation, Args... args) {
    // An event that arrives while no delegate is set is dropped here, and a delegate set later
    // does not get it.
    if (!KelSocialGooglePlus::GetInstance()->GetDelegate()) return;
    // Captures by value because the JNI function that queued the call may have returned by the
    // time it runs. The string literals arrive as pointers, which stay valid because literals last
    // as long as the program.
    KelSDKUtil::getInstance()->SafeAsyncCall([=] {
        if (Delegate* delegate = KelSocialGooglePlus::GetInstance()->GetDelegate()) (delegate->*operation)(args...);
    });
}

// Null after a failure.
Json::Value Reply(JNIEnv* env, bool success, jstring text) {
    // Text that does not parse ends as Null too, so callers have one value to test for both kinds
    // of failure.
    return success ? KelParseJson(engine::jni::toUtf8(env, text)).value_or(Json::Value()) : Json::Value();
}

}  // namespace

std::unique_ptr<IKelSocialGooglePlusImpl> IKelSocialGooglePlusImpl::Create() {
    return std::make_unique<KelSocialGooglePlusImplAndroid>();
}

extern "C" {

JNIEXPORT void Java_com_pondlark_social_google_GooglePlusSocial_AuthFinished(JNIEnv*, jclass, jboolean success) {
    Queue(&Delegate::OnAuthFinished, success, success ? "Login success" : "Login failed");
}

JNIEXPORT void Java_com_pondlark_social_google_GooglePlusSocial_UnregisterFinished(JNIEnv*, jclass, jboolean success) {
    Queue(&Delegate::OnUnregisterFinished, success, success ? "Success" : "Unregister failed");
}

JNIEXPORT void Java_com_pondlark_social_google_GooglePlusSocial_ShareFinished(JNIEnv*, jclass, jboolean success) {
    Queue(&Delegate::OnShareFinished, success, "");
}

JNIEXPORT void Java_com_pondlark_social_google_GooglePlusSocial_GetUserProfile(JNIEnv* env, jclass, jboolean success,
                                                                               jstring text) {
    // Java's text has to be converted before queueing: `env` belongs to this thread and `text` is
    // a local reference that ends with this call.
    const Json::Value json = Reply(env, success, text);
    // Success is judged by the data, not by Java's flag alone: a `success` with the text "[1]" is
    // reported as false with a default User.
    Queue(&Delegate::OnUserProfile, json.isObject(), "", json.isObject() ? KelJsonRead<User>(json) : User());
}

JNIEXPORT void Java_com_pondlark_social_google_GooglePlusSocial_GetFriends(JNIEnv* env, jclass, jboolean success,
                                                                           jstring text) {
    // An empty list counts as a success, while a missing optional is reported as a failure with an
    // empty vector.
    const auto friends = KelJsonList(Reply(env, success, text), KelJsonRead<User>);
    Queue(&Delegate::OnFriends, friends.has_value(), "", friends.value_or(std::vector<User>()));
}

}  // extern "C"
