/*
 * Passes the Facebook operations on to one Java class and brings its replies back to the right
 * delegate. Each object draws a number when it is constructed and gives it to Java; SetDelegate
 * files the delegate under that number in a table shared by all objects. A reply carries the
 * number to WithDelegate, which finds the delegate and runs the report under the table's lock. The
 * destructor removes the entry, so a later reply finds nothing and is dropped. A delegate should
 * be set before the first request, since replies are not stored for it.
 */
#include "libKelSDK/platform/android/social/KelSocialFacebookImplAndroid.h"

#include <atomic>
#include <map>
#include <mutex>

#include "libKelSDK/core/KelImmortal.h"
#include "libKelSDK/core/KelString.h"
#include "libKelSDK/platform/android/KelJNIHelper.h"

namespace {

constexpr engine::jni::JavaClass kJava("com/pondlark/social/facebook/KelSocialSDKFacebook", KelLogMissingSocialMethod);

// A handle from Java is only ever looked up here, never followed. The lock is recursive since a delegate may call back.
struct LiveObjects {
    // Even without a delegate that calls back, one thread locks it twice: WithDelegate holds it
    // while _getDelegate takes it again.
    std::recursive_mutex mutex;
    // The delegates are not owned. An entry may hold null, which counts the same as no entry.
    std::map<int64_t, KelFacebookDelegate*> delegates;
};

LiveObjects& Live() {
    return KelImmortal<LiveObjects>();
}

// Not the object's address, which a later object may get, and with it the late replies that were meant for this one.
int64_t NewHandle() {
    // Atomic, so that objects constructed on two threads get different numbers. The increment
    // comes first, so the first handle is 1 and 0 does not stand for an object.
    static std::atomic<int64_t> last{0};
    return ++last;
}

}  // namespace

// The lock ends with the call, so it protects the lookup but not the use of the pointer. A caller
// that uses the delegate must hold the mutex around both, as WithDelegate does.
KelFacebookDelegate* _getDelegate(int64_t handle) {
    const std::lock_guard lock(Live().mutex);
    const auto found = Live().delegates.find(handle);
    return found == Live().delegates.end() ? nullptr : found->second;
}

std::unique_ptr<KelSocialFacebookImpl> KelSocialFacebookImpl::Create() {
    return std::make_unique<KelSocialFacebookImplAndroid>();
}

// Java gets the number here, but the table has no entry for it until SetDelegate is called.
KelSocialFacebookImplAndroid::KelSocialFacebookImplAndroid() : m_handle(NewHandle()) {
    kJava.call("Native_SetPtr", m_handle);
}

KelSocialFacebookImplAndroid::~KelSocialFacebookImplAndroid() {
    // Waits for a report that is running on another thread, so once the destructor has finished no
    // report for this handle is under way there. On the reporting thread itself the recursive lock
    // lets it through.
    const std::lock_guard lock(Live().mutex);
    Live().delegates.erase(m_handle);
}

void KelSocialFacebookImplAndroid::WithDelegate(int64_t handle,
                                                const std::function<void(KelFacebookDelegate&)>& report) {
    // Held for the whole report, not just the lookup, so no other thread can remove the entry
    // while its delegate is in use. A slow delegate therefore holds up the reports and changes of
    // all other objects.
    const std::lock_guard lock(Live().mutex);
    if (KelFacebookDelegate* delegate = _getDelegate(handle)) report(*delegate);
}

// Replaces an earlier delegate. Null stops the reports while the entry stays until destruction. A
// delegate that dies before this object must be taken out this way first.
void KelSocialFacebookImplAndroid::SetDelegate(KelFacebookDelegate* delegate) {
    const std::lock_guard lock(Live().mutex);
    Live().delegates[m_handle] = delegate;
}

void KelSocialFacebookImplAndroid::Login() {
    // Three strings in braces select the overload that takes a list of permissions.
    Login({"public_profile", "email", "user_friends"});
}

void KelSocialFacebookImplAndroid::Login(const std::vector<std::string>& permissions) {
    kJava.call("Native_Login", permissions);
}

void KelSocialFacebookImplAndroid::Logout() {
    kJava.call("Native_Logout");
}

// No answer from Java counts as no active session.
bool KelSocialFacebookImplAndroid::IsSessionActive() {
    return kJava.call<bool>("Native_IsSessionActive").valueOr(false);
}

std::string KelSocialFacebookImplAndroid::AccessToken() {
    return kJava.call<std::string>("Native_AccessToken").valueOr("");
}

// Java gives the permissions as one string joined by commas. A missing answer is split as an empty
// string, so the caller cannot tell it from an empty answer.
std::vector<std::string> KelSocialFacebookImplAndroid::CurrentPermissions() {
    return SplitStr(kJava.call<std::string>("Native_CurrentPermissions").valueOr(""), ',');
}

void KelSocialFacebookImplAndroid::FetchFriendsInfo(int limit) {
    kJava.call("Native_FetchFriendsInfo", limit);
}

void KelSocialFacebookImplAndroid::FetchInvitableFriends(int limit) {
    kJava.call("Native_FetchInvitableFriends", limit);
}

void KelSocialFacebookImplAndroid::FetchUserInfo() {
    kJava.call("Native_FetchUserInfo");
}

void KelSocialFacebookImplAndroid::FetchRequests() {
    kJava.call("Native_FetchRequests");
}

void KelSocialFacebookImplAndroid::PostStory(const std::string& name, const std::string& caption,
                                             const std::string& description, const std::string& link,
                                             const std::string& picture) {
    kJava.call("Native_PostStory", name, caption, description, link, picture);
}

void KelSocialFacebookImplAndroid::PostCustomStory(const std::string& action, const std::string& objectType,
                                                   const std::string& objectUrl) {
    // The Java method is spelt so.
    kJava.call("Naitve_PostCustomStory", action, objectType, objectUrl);
}

void KelSocialFacebookImplAndroid::SendRequest(const std::string& title, const std::string& message,
                                               const std::string& action, const std::string& objectId,
                                               const std::string& data, const std::vector<std::string>& recipients) {
    kJava.call("Native_SendRequest", title, message, action, objectId, data, recipients);
}

// With no ids Java is not called, so the delegate hears nothing and the caller must not wait for a
// reply.
void KelSocialFacebookImplAndroid::DeleteRequests(const std::vector<std::string>& requestIds) {
    if (!requestIds.empty()) kJava.call("Native_DeleteRequest", requestIds);
}
