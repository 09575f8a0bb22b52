// The three video networks, and the functions through which Java reports a video's course.
#include "libKelSDK/core/KelSDKUtil.h"
#include "libKelSDK/platform/android/KelJNIHelper.h"

namespace {

// The networks differ only in which Java methods answer for them.
class JavaImplementor : public KelRewardedVideoImplementor {
public:
    // The two method names are kept as bare pointers, so they must outlive the object; the
    // subclasses pass string literals.
    JavaImplementor(const char* className, const char* isReady, const char* show)
        : m_class(className), m_isReady(isReady), m_show(show) {}

    // Without an answer from Java the video counts as not ready.
    bool isRewardedVideoReady() override { return Call<bool>(m_isReady, __func__).valueOr(false); }
    // The caller learns nothing of a failure: a missing method shows only in the log.
    void showRewardedVideo() override { Call<void>(m_show, __func__); }

protected:
    // `caller` is the C++ function's name and serves the log alone. The reply is returned even
    // when the method was not found, so the fallback value is the caller's choice.
    template <class Result>
    engine::jni::Reply<Result> Call(const char* method, const char* caller) const {
        const auto reply = m_class.call<Result>(method);
        if (!reply.found) KelLogMissingFunction(method, caller);
        return reply;
    }

private:
    engine::jni::JavaClass m_class;
    const char* m_isReady;
    const char* m_show;
};

struct KelRewardedVideoApplovinImplementor : JavaImplementor {
    KelRewardedVideoApplovinImplementor()
        : JavaImplementor(kKelBridgeClassName, "IsApplovinRewardedVideoReady", "ShowApplovinRewardedVideo") {}
};

// Unlike the other two, it calls Java while being constructed. That works because the base part,
// with the class it calls, is complete by then. The reply is ignored, so the object exists even if
// the request could not be made.
struct KelRewardedVideoFyberImplementor : JavaImplementor {
    KelRewardedVideoFyberImplementor()
        : JavaImplementor(kKelBridgeClassName, "IsFyberRewardedVideoReady", "ShowFyberRewardedVideo") {
        Call<void>("RequestFyberRewardedVideo", __func__);
    }
};

// Talks to a Java class of its own rather than to the bridge, which is why the exports below come
// in two sets.
struct KelRewardedVideoSupersonicImplementor : JavaImplementor {
    KelRewardedVideoSupersonicImplementor()
        : JavaImplementor("com/pondlark/rewardedvideo/SupersonicRewardedVideo", "Native_IsRewardedVideoReady",
                          "Native_showRewardedVideo") {}
};

// The listener is fetched anew for each event, so a change of listener takes effect with the next
// one. With no listener the event is dropped, not kept for later. The call runs on the thread on
// which Java reports.
void Tell(void (KelRewardedVideoListener::*event)()) {
    if (auto* listener = KelSDKUtil::getInstance()->GetRewardedVideoListener()) (listener->*event)();
}

}  // namespace

// The match is exact, including case: "fyber" gives an object, "Fyber" gives null, and the caller
// must be ready for null. Each call makes a new object, and for "fyber" also sends a new request.
std::unique_ptr<KelRewardedVideoImplementor> KelRewardedVideoImplementor::Create(const std::string& provider) {
    if (provider == "applovin") return std::make_unique<KelRewardedVideoApplovinImplementor>();
    if (provider == "fyber") return std::make_unique<KelRewardedVideoFyberImplementor>();
    if (provider == "supersonic") return std::make_unique<KelRewardedVideoSupersonicImplementor>();
    return nullptr;
}

extern "C" {

// Java finds these functions by their symbol, which spells out package, class and method, so
// renaming either side breaks the link. No network is named in the report, and the listener is not
// told which one it came from.
JNIEXPORT void Java_com_pondlark_kelsdk_KelSDK_OnRewardedVideoBegin(JNIEnv*, jclass) {
    Tell(&KelRewardedVideoListener::onRewardedVideoBegin);
}

// Passed on as an event separate from the end; nothing here pairs the two or enforces their order.
JNIEXPORT void Java_com_pondlark_kelsdk_KelSDK_OnRewardedVideoFinished(JNIEnv*, jclass) {
    Tell(&KelRewardedVideoListener::onRewardedVideoFinished);
}

JNIEXPORT void Java_com_pondlark_kelsdk_KelSDK_OnRewardedVideoEnd(JNIEnv*, jclass) {
    Tell(&KelRewardedVideoListener::onRewardedVideoEnd);
}

// The same three events for the class that KelRewardedVideoSupersonicImplementor calls; they reach
// the same listener.
JNIEXPORT void Java_com_pondlark_rewardedvideo_SupersonicRewardedVideo_OnRewardedVideoBegin(JNIEnv*, jclass) {
    Tell(&KelRewardedVideoListener::onRewardedVideoBegin);
}

JNIEXPORT void Java_com_pondlark_rewardedvideo_SupersonicRewardedVideo_OnRewardedVideoFinished(JNIEnv*, jclass) {
    Tell(&KelRewardedVideoListener::onRewardedVideoFinished);
}

JNIEXPORT void Java_com_pondlark_rewardedvideo_SupersonicRewardedVideo_OnRewardedVideoEnd(JNIEnv*, jclass) {
    Tell(&KelRewardedVideoListener::onRewardedVideoEnd);
}

}  // extern "C"
