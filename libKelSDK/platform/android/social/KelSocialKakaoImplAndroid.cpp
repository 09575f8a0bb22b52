// Kakao through the Java class KakaoSocial, and the functions through which that reports.
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/social/KelSocialKakao.h"
#include "libKelSDK/platform/android/KelJNIHelper.h"

namespace {

using Delegate = KelKakaoDelegate;

constexpr engine::jni::JavaClass kJava("com/pondlark/social/kakao/KakaoSocial");

// Apart from GetLoginState these methods return nothing, so a caller learns how a request ended
// only from the delegate, through the functions at the end.
class KelSocialKakaoImplAndroid : public IKelSocialKakaoImpl {
public:
    // Any number but zero becomes 1: a Java answer of 2 gives 1, and a call without a value gives
    // 0.
    int GetLoginState() override { return kJava.call<int>("Native_KakaoIsLogin").valueOr(0) != 0; }
    void Login() override { kJava.call("Native_KakaoLogin"); }
    // Java is not told, so a login under way goes on and its end is still reported through
    // OnLoginFinished.
    void CancelLogin() override {}
    void Logout() override { kJava.call("Native_KakaoLogout"); }
    void UnRegister() override { kJava.call("Native_KakaoUnregister"); }
    void GetUserInfo() override { kJava.call("Native_KakaoLocalUser"); }
    void GetFriendsInfo() override { kJava.call("Native_KakaoGetFriends"); }
    void SendMessage(const std::string& receiver, const SEND_MESSAGE_DATA& data,
                     const KelSocialParams& params) override {
        // The arguments are matched by position, so their order has to stay that of the Java
        // method's parameters.
        kJava.call("Native_KakaoSendLinkMessage", receiver, data.message, data.GetImagePath(), data.templateId,
                   data.levelId, data.GetLevelScore(), GenerateExecuteURLFromMap(params));
    }
    void SendInviteMessage(const std::string& receiver, const SEND_MESSAGE_DATA& data,
                           const KelSocialParams& params) override {
        // Of `data` just the template is passed on; its message, image and level stay behind.
        kJava.call("Native_KakaoSendInviteLinkMessage", receiver, data.templateId, GenerateExecuteURLFromMap(params));
    }
    void PostStory(const std::string& text, const std::string& imagePath) override {
        kJava.call("Native_KakaoPostStory", text, imagePath);
    }
    KelSocialParams GetExecuteUrl() override { return {}; }
};

// What every Kakao reply has in common.
struct Result {
    // A text that is not a JSON object is a failure whose message is `unreadable`, or else the text itself.
    Result(JNIEnv* env, bool succeeded, jstring javaText, const char* unreadable = nullptr)
        : text(engine::jni::toUtf8(env, javaText)),
          json(KelParseJson(text).value_or(Json::Value())),
          success(succeeded) {
        // `json` may be an array or a number here, since the object check comes last. That is why
        // KelJsonMember is used and not operator[], which JsonCpp allows only on objects and null.
        // A status that is missing or no int leaves 0.
        const Json::Value& code = KelJsonMember(json, "status");
        if (code.isInt()) status = code.asInt();
        if (!success) message = KelJsonString(json, "message");
        // Has to come last, so that it overrides what Java claimed. With success true, the text
        // "oops" and no `unreadable`, the result is success false, status kParseFailed and message
        // "oops".
        if (!json.isObject()) Reject(unreadable ? unreadable : text);
    }

    // Replaces a status and message already taken from the JSON, but keeps `text` and `json` for
    // the caller.
    void Reject(const std::string& why) {
        success = false;
        status = Delegate::kParseFailed;
        message = why;
    }

    // Calls the delegate directly, on the thread Java reports on and before the native function
    // returns. Nothing is queued, so references to the caller's data are enough. Without a
    // delegate the reply is dropped.
    template <class Operation, class... Data>
    void Tell(Operation operation, const Data&... data) const {
        Delegate* const delegate = KelSocialKakao::GetInstance()->GetDelegate();
        if (delegate) (delegate->*operation)(success, status, message, data...);
    }

    // A list that is left out is empty.
    std::optional<Delegate::Users> Users(const char* key) const {
        // An explicit JSON null counts as left out. A missing optional therefore means a list that
        // is there but could not be read, which callers must keep apart from an empty one.
        const Json::Value& list = KelJsonMember(json, key);
        return list.isNull() ? Delegate::Users() : KelJsonList(list, KelJsonRead<KaKao_UserInfo>);
    }

    // Must stay declared before `json`: members are initialised in the order of declaration, and
    // `json` is parsed from `text`.
    std::string text;
    Json::Value json;
    bool success;
    int status = 0;
    // Stays empty on success, even if the reply holds a message.
    std::string message;
};

}  // namespace

std::unique_ptr<IKelSocialKakaoImpl> IKelSocialKakaoImpl::Create() {
    return std::make_unique<KelSocialKakaoImplAndroid>();
}

extern "C" {

JNIEXPORT void Java_com_pondlark_social_kakao_KakaoSocial_KakaoLoginFinished(JNIEnv* env, jclass, jboolean success,
                                                                             jstring text) {
    // The temporary Result lives until the end of the full statement, so Tell can still pass
    // references to its members.
    Result(env, success, text, "failed to parse json string from login result").Tell(&Delegate::OnLoginFinished);
}

JNIEXPORT void Java_com_pondlark_social_kakao_KakaoSocial_KakaoLogoutFinished(JNIEnv* env, jclass, jboolean success,
                                                                              jstring text) {
    Result(env, success, text, "failed to parse json string from logout result").Tell(&Delegate::OnLogoutFinished);
}

JNIEXPORT void Java_com_pondlark_social_kakao_KakaoSocial_KakaoUnregisterFinished(JNIEnv* env, jclass, jboolean success,
                                                                                  jstring text) {
    // Without a fixed text for unreadable replies, the delegate gets the raw reply as the message.
    Result(env, success, text).Tell(&Delegate::OnUnregisterFinished);
}

JNIEXPORT void Java_com_pondlark_social_kakao_KakaoSocial_KakaoSendLinkMessageFinished(JNIEnv* env, jclass,
                                                                                       jboolean success, jstring text) {
    Result(env, success, text).Tell(&Delegate::OnMessageSent);
}

JNIEXPORT void Java_com_pondlark_social_kakao_KakaoSocial_KakaoSendMessageFinished(JNIEnv* env, jclass,
                                                                                   jboolean success, jstring text) {
    // Link messages, plain messages and invitations all end in OnMessageSent, so the delegate
    // cannot tell from the call which of them finished.
    Result(env, success, text).Tell(&Delegate::OnMessageSent);
}

JNIEXPORT void Java_com_pondlark_social_kakao_KakaoSocial_KakaoSendInviteLinkMessageFinished(JNIEnv* env, jclass,
                                                                                             jboolean success,
                                                                                             jstring text) {
    Result(env, success, text).Tell(&Delegate::OnMessageSent);
}

JNIEXPORT void Java_com_pondlark_social_kakao_KakaoSocial_KakaoPostStoryFinished(JNIEnv* env, jclass, jboolean success,
                                                                                 jstring text) {
    Result(env, success, text).Tell(&Delegate::OnStoryPosted);
}

JNIEXPORT void Java_com_pondlark_social_kakao_KakaoSocial_KakaoGetLocalUserFinished(JNIEnv* env, jclass,
                                                                                    jboolean success, jstring text) {
    const Result result(env, success, text);
    // After the constructor, success implies that `json` is an object, so it needs no check of its
    // own here.
    result.Tell(&Delegate::OnLocalUser, result.success ? KelJsonRead<KaKao_UserInfo>(result.json) : KaKao_UserInfo());
}

JNIEXPORT void Java_com_pondlark_social_kakao_KakaoSocial_KakaoGetFriendsFinished(JNIEnv* env, jclass, jboolean success,
                                                                                  jstring text) {
    // Not const, unlike the local user's result, because a bad list may still turn it into a
    // failure.
    Result result(env, success, text);
    const auto appFriends = result.Users("app_friends_info");
    const auto friends = result.Users("friends_info");
    // Checked before `success`, so a reported failure with an unreadable list loses its own status
    // and message to kParseFailed and the raw text.
    if (!result.json.isObject() || !appFriends || !friends) {
        KelLog("KakaoGetFriendsFinished: Failed to parse json object");
        result.Reject(result.text);
    } else if (result.success) {
        // Returns at once so that the empty lists below are sent for failures alone; each reply
        // reaches the delegate at most once.
        return result.Tell(&Delegate::OnFriends, *appFriends, *friends);
    } else {
        KelLog("KakaoGetFriendsFinished: Failed in GetFriendsInfo");
    }
    // Shared by both failing branches: the delegate is told even then, with empty lists and the
    // status and message that `result` now holds.
    result.Tell(&Delegate::OnFriends, Delegate::Users(), Delegate::Users());
}

}  // extern "C"
