// The functions through which Java reports Facebook's results.
#include "engine/jni/Jni.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelString.h"
#include "libKelSDK/platform/android/social/KelSocialFacebookImplAndroid.h"

namespace {

using Delegate = KelFacebookDelegate;
using engine::jni::toUtf8;

// A delegate method that takes a code, a message and a pointer to the data. The pointer is null
// when there is no data, so every delegate must test it before use.
template <class Data>
using DataOperation = void (Delegate::*)(int, const std::string&, const Data*);
// An empty optional means that the text could not be parsed.
template <class Data>
using Parser = std::optional<Data> (*)(const std::string&);

// The "type" of a first-generation callback; any other is a failure.
constexpr jint kDone = 1;
// In sessionCallback the same number reports a closed session.
constexpr jint kCancelled = 2;

// Turns Java's type into the code of the operation at hand. With the story codes, 1 gives
// KEL_FACEBOOK_STORY_OK, 2 gives KEL_FACEBOOK_STORY_CANCELLED, and 0, 3 or -1 give
// KEL_FACEBOOK_STORY_FAILED.
int ByType(jint type, int done, int cancelled, int failed) {
    if (type == kDone) return done;
    return type == kCancelled ? cancelled : failed;
}

// The one way from these functions to a delegate. A handle without a delegate makes the call do
// nothing, so a late reply is dropped silently. The delegate runs on the thread that Java called
// on, with the lock of the delegate table held. Capturing the arguments by reference works because
// WithDelegate runs the lambda before it returns.
template <class Operation, class... Args>
void Tell(jlong handle, Operation operation, const Args&... args) {
    KelSocialFacebookImplAndroid::WithDelegate(handle, [&](Delegate& delegate) { (delegate.*operation)(args...); });
}

// How a first-generation callback that carries JSON reports.
struct Outcomes {
    // Goes with okMessage, and only once the text has been parsed; success on Java's side is not
    // enough.
    int okCode;
    const char* okMessage;
    // Covers both a failure reported by Java and a text that does not parse; the message is what
    // tells them apart.
    int failureCode;
    const char* parseFailure;
};

// The second generation borrows parseFailure from this and the next two; the codes and okMessage
// serve the first generation alone.
constexpr Outcomes kUserInfo{KEL_FACEBOOK_USER_INFO_OK, "Get user info success", KEL_FACEBOOK_USER_INFO_FAILED,
                             "User info parse failed."};
constexpr Outcomes kFriends{KEL_FACEBOOK_FRIENDS_OK, "Get friends info success", KEL_FACEBOOK_FRIENDS_FAILED,
                            "Friends info parse failed."};
// Has the same codes as kFriends, so a delegate tells the two apart by the method called, not by
// the code.
constexpr Outcomes kInvitable{KEL_FACEBOOK_FRIENDS_OK, "Get invitable friends info success",
                              KEL_FACEBOOK_FRIENDS_FAILED, "Invitable friends info parse failed."};
// Its parseFailure is used by requestCallback alone, since nativeCallbackFetchRequests brings its
// own wording.
constexpr Outcomes kRequests{KEL_FACEBOOK_REQUESTS_OK, "Get request successful", KEL_FACEBOOK_REQUESTS_FAILED,
                             "Get request json parse error."};

// After a failure the text is the message.
template <class Data>
void TellResult(jlong handle, DataOperation<Data> operation, Parser<Data> parse, const Outcomes& outcomes, bool success,
                const std::string& text) {
    // The text is not parsed in this case, and the delegate gets null for the data.
    if (!success) return Tell(handle, operation, outcomes.failureCode, text, nullptr);
    // `data` lives only as long as this statement, so the delegate must copy whatever it wants to
    // keep after it returns.
    if (const auto data = parse(text)) return Tell(handle, operation, outcomes.okCode, outcomes.okMessage, &*data);
    // Java reported success but the text was unusable. The delegate sees a failure with the fixed
    // message; the text itself is not passed on.
    Tell(handle, operation, outcomes.failureCode, outcomes.parseFailure, nullptr);
}

// The second generation.
template <class Data>
void TellStatus(jlong handle, DataOperation<Data> operation, Parser<Data> parse, const char* parseFailure, int status,
                const std::string& message, const std::string& text) {
    // Status 0 is the one that comes without data: `text` is not looked at, and the delegate gets
    // the status, the message and null.
    if (status == 0) return Tell(handle, operation, status, message, nullptr);
    // Any other status, negative ones included, is expected to come with data and is passed on
    // unchanged. Status 1 with a good text gives 1, Java's message and the data.
    if (const auto data = parse(text)) return Tell(handle, operation, status, message, &*data);
    // Replaces both the status and the message from Java, so with status 1 and a bad text the
    // delegate sees KEL_FACEBOOK_PARSE_FAILED and neither the 1 nor the message.
    Tell(handle, operation, KEL_FACEBOOK_PARSE_FAILED, parseFailure, nullptr);
}

}  // namespace

extern "C" {

// Type 1 is an opened session, 2 a closed one, and anything else a failure.
JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_sessionCallback(JNIEnv* env, jclass, jlong handle,
                                                                                      jint type, jstring message) {
    const int code =
        ByType(type, KEL_FACEBOOK_SESSION_OPENED, KEL_FACEBOOK_SESSION_CLOSED, KEL_FACEBOOK_SESSION_FAILED);
    // The string is converted while the arguments are built, before the table is locked, and so
    // even when the handle turns out to have no delegate.
    Tell(handle, &Delegate::OnSessionResult, code, toUtf8(env, message));
}

// "Stroy" is part of the symbol by which Java finds the function, so it can only change together
// with the Java declaration.
JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_postStroyCallback(JNIEnv* env, jclass,
                                                                                        jlong handle, jint type,
                                                                                        jstring message) {
    const int code = ByType(type, KEL_FACEBOOK_STORY_OK, KEL_FACEBOOK_STORY_CANCELLED, KEL_FACEBOOK_STORY_FAILED);
    Tell(handle, &Delegate::OnStoryResult, code, toUtf8(env, message));
}

// Reports to the same delegate method as postStroyCallback, with codes of its own. Since Java
// gives a boolean here, a cancelled story cannot be told from a failed one by the code.
JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_postCustomStroyCallback(JNIEnv* env, jclass,
                                                                                              jlong handle,
                                                                                              jboolean success,
                                                                                              jstring message) {
    const int code = success ? KEL_FACEBOOK_CUSTOM_STORY_OK : KEL_FACEBOOK_CUSTOM_STORY_FAILED;
    Tell(handle, &Delegate::OnStoryResult, code, toUtf8(env, message));
}

// Both strings are passed on in Java's order and whatever the outcome; nothing here interprets
// them.
JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_deleteRequestCallback(
    JNIEnv* env, jclass, jlong handle, jboolean success, jstring first, jstring second) {
    const int code = success ? KEL_FACEBOOK_DELETE_REQUEST_OK : KEL_FACEBOOK_DELETE_REQUEST_FAILED;
    Tell(handle, &Delegate::OnDeleteRequestResult, code, toUtf8(env, first), toUtf8(env, second));
}

JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_publishPermissionCallback(JNIEnv*, jclass,
                                                                                                jlong handle,
                                                                                                jboolean granted) {
    // Logged before the delegate is looked up, so the answer leaves a trace even when nobody
    // receives it.
    KelLog("publish permission %d\n", granted);
    Tell(handle, &Delegate::OnPublishPermission, granted);
}

// The meaning of `text` depends on `type`: a list of ids when the request was sent, otherwise the
// message for the delegate.
JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_sendRequestCallback(JNIEnv* env, jclass,
                                                                                          jlong handle, jint type,
                                                                                          jstring text) {
    const int code = ByType(type, KEL_FACEBOOK_SEND_REQUEST_OK, KEL_FACEBOOK_SEND_REQUEST_CANCELLED,
                            KEL_FACEBOOK_SEND_REQUEST_FAILED);
    // A cancelled or failed request has no ids, so the delegate gets null rather than an empty
    // list.
    if (type != kDone) return Tell(handle, &Delegate::OnSendRequestResult, code, toUtf8(env, text), nullptr);
    // The ids are joined by commas: "12,34" gives "12" and "34".
    const auto ids = SplitStr(toUtf8(env, text), ',');
    // `ids` is a local, so the pointer is good only during the delegate's call.
    Tell(handle, &Delegate::OnSendRequestResult, code, "Send request successful.", &ids);
}

// Hands the right delegate method, parser and outcomes to TellResult. The method and the parser
// must name the same data type, or the template does not compile. A success with a good text
// arrives as KEL_FACEBOOK_USER_INFO_OK, "Get user info success" and the user.
JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_userInfoCallback(JNIEnv* env, jclass,
                                                                                       jlong handle, jboolean success,
                                                                                       jstring text) {
    TellResult(handle, &Delegate::OnUserInfoResult, KelParseFacebookUser, kUserInfo, success, toUtf8(env, text));
}

JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_friendsInfoCallback(JNIEnv* env, jclass,
                                                                                          jlong handle,
                                                                                          jboolean success,
                                                                                          jstring text) {
    TellResult(handle, &Delegate::OnFriendsInfoResult, KelParseFacebookFriends, kFriends, success, toUtf8(env, text));
}

// A separate delegate method and parser from friendsInfoCallback, though the codes are the same.
JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_invitableFriendsCallback(JNIEnv* env, jclass,
                                                                                               jlong handle,
                                                                                               jboolean success,
                                                                                               jstring text) {
    TellResult(handle, &Delegate::OnInvitableFriendsResult, KelParseFacebookInvitableFriends, kInvitable, success,
               toUtf8(env, text));
}

JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_requestCallback(JNIEnv* env, jclass, jlong handle,
                                                                                      jboolean success, jstring text) {
    TellResult(handle, &Delegate::OnRequestsResult, KelParseFacebookRequests, kRequests, success, toUtf8(env, text));
}

// From here on Java's status reaches the delegate as it is, with no mapping through ByType. These
// functions and the ones above call different delegate methods, so a delegate has to implement the
// set that its Java side reports through.
JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_nativeCallbackLogin(JNIEnv* env, jclass,
                                                                                          jlong handle, jint status,
                                                                                          jstring message) {
    Tell(handle, &Delegate::OnLogin, status, toUtf8(env, message));
}

JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_nativeCallbackLogout(JNIEnv* env, jclass,
                                                                                           jlong handle, jint status,
                                                                                           jstring message) {
    Tell(handle, &Delegate::OnLogout, status, toUtf8(env, message));
}

// Has a delegate method to itself, whereas postCustomStroyCallback shares OnStoryResult with plain
// stories.
JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_nativeCallbackCustomStory(JNIEnv* env, jclass,
                                                                                                jlong handle,
                                                                                                jint status,
                                                                                                jstring message) {
    Tell(handle, &Delegate::OnCustomStory, status, toUtf8(env, message));
}

JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_nativeCallbackShare(JNIEnv* env, jclass,
                                                                                          jlong handle, jint status,
                                                                                          jstring message) {
    Tell(handle, &Delegate::OnShare, status, toUtf8(env, message));
}

// `status` and `state` are two separate numbers, both passed on uninterpreted; the state comes
// last, after the message.
JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_nativeCallbackSessionStateChange(
    JNIEnv* env, jclass, jlong handle, jint status, jstring message, jint state) {
    Tell(handle, &Delegate::OnSessionStateChange, status, toUtf8(env, message), state);
}

// The text is handed over whole, not split as in nativeCallbackSendRequest, so the delegate has to
// take it apart itself.
JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_nativeCallbackDeleteRequests(
    JNIEnv* env, jclass, jlong handle, jint status, jstring message, jstring text) {
    Tell(handle, &Delegate::OnDeleteRequests, status, toUtf8(env, message), toUtf8(env, text));
}

JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_nativeCallbackSendRequest(
    JNIEnv* env, jclass, jlong handle, jint status, jstring message, jstring text) {
    // Split whatever the status is; the next line decides whether the delegate sees the result.
    const auto ids = SplitStr(toUtf8(env, text), ',');
    // Follows the rule of TellStatus that status 0 has no data: with status 0 and the text "12,34"
    // the delegate still gets null.
    Tell(handle, &Delegate::OnSendRequest, status, toUtf8(env, message), status == 0 ? nullptr : &ids);
}

// Only the parse message is taken from kUserInfo, because the code comes from Java's status or is
// KEL_FACEBOOK_PARSE_FAILED.
JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_nativeCallbackUserDetail(
    JNIEnv* env, jclass, jlong handle, jint status, jstring message, jstring text) {
    TellStatus(handle, &Delegate::OnUserDetail, KelParseFacebookUser, kUserInfo.parseFailure, status,
               toUtf8(env, message), toUtf8(env, text));
}

JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_nativeCallbackFriends(JNIEnv* env, jclass,
                                                                                            jlong handle, jint status,
                                                                                            jstring message,
                                                                                            jstring text) {
    TellStatus(handle, &Delegate::OnFriends, KelParseFacebookFriends, kFriends.parseFailure, status,
               toUtf8(env, message), toUtf8(env, text));
}

// The parse message is what sets a bad text here apart from one in nativeCallbackFriends, as both
// give the same code.
JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_nativeCallbackInvitableFriends(
    JNIEnv* env, jclass, jlong handle, jint status, jstring message, jstring text) {
    TellStatus(handle, &Delegate::OnInvitableFriends, KelParseFacebookInvitableFriends, kInvitable.parseFailure, status,
               toUtf8(env, message), toUtf8(env, text));
}

JNIEXPORT void Java_com_pondlark_social_facebook_KelSocialSDKFacebook_nativeCallbackFetchRequests(
    JNIEnv* env, jclass, jlong handle, jint status, jstring message, jstring text) {
    TellStatus(handle, &Delegate::OnFetchRequests, KelParseFacebookRequests, "Get requests parse error.", status,
               toUtf8(env, message), toUtf8(env, text));
}

}  // extern "C"
