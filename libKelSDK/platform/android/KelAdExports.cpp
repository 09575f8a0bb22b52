// The functions through which Java registers ad channels and reports on interstitials, on any of its threads.
#include "engine/jni/Jni.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelSDKUtil.h"
#include "libKelSDK/core/ads/KelAdController.h"
#include "libKelSDK/core/internal/KelSDKInternal.h"

using engine::jni::toUtf8;

namespace {

KelInterstitialAdListener* Listener() {
    return KelSDKUtil::getInstance()->GetInterstitialAdListener();
}

}  // namespace

extern "C" {

JNIEXPORT void Java_com_pondlark_ad_KelAdManager_OnRegisterAdChannel(JNIEnv* env, jclass, jstring channel, jint weight,
                                                                     jboolean crossPromote) {
    KelSDKJNIInternalBridge::GetAdController()->RegisterAdChannel(toUtf8(env, channel).c_str(), weight, crossPromote);
}

JNIEXPORT jboolean Java_com_pondlark_ad_KelAdManager_CanShowAdImmediately(JNIEnv*, jclass) {
    return KelSDKJNIInternalBridge::CanShowAdImmediately();
}

JNIEXPORT void Java_com_pondlark_ad_KelSDKAdChannel_onAdFinished(JNIEnv* env, jclass, jstring channel, jint flag,
                                                                 jint result) {
    const std::string name = toUtf8(env, channel);
    KelLog("Ad finished from channel: %s with result: %d and flag: %d", name.c_str(), result, flag);
    KelSDKJNIInternalBridge::Notify_OnAdFinished(name.c_str(), flag, static_cast<KEL_AD_SHOW_RESULTS>(result));
}

JNIEXPORT void Java_com_quorvo_ad_KelInterstitialAdListener_nativeShowAdSucceeded(JNIEnv* env, jclass, jstring channel,
                                                                                  jint flag, jstring unitId,
                                                                                  jintArray loaded) {
    if (auto* listener = Listener()) {
        listener->onShowAdSucceeded(toUtf8(env, channel), flag, toUtf8(env, unitId),
                                    engine::jni::toVector(env, loaded));
    }
}

JNIEXPORT void Java_com_quorvo_ad_KelInterstitialAdListener_nativeShowAdFailed(JNIEnv* env, jclass, jstring channel,
                                                                               jint flag) {
    if (auto* listener = Listener()) listener->onShowAdFailed(toUtf8(env, channel), flag);
}

JNIEXPORT void Java_com_quorvo_ad_KelInterstitialAdListener_nativeTryLoadAd(JNIEnv* env, jclass, jstring channel,
                                                                            jstring unitId) {
    if (auto* listener = Listener()) listener->onTryLoadAd(toUtf8(env, channel), toUtf8(env, unitId));
}

JNIEXPORT void Java_com_quorvo_ad_KelInterstitialAdListener_nativeLoadAdSucceeded(JNIEnv* env, jclass, jstring channel,
                                                                                  jstring unitId, jint loadTime) {
    if (auto* listener = Listener()) listener->onLoadAdSucceeded(toUtf8(env, channel), toUtf8(env, unitId), loadTime);
}

JNIEXPORT void Java_com_quorvo_ad_KelInterstitialAdListener_nativeLoadAdFailed(JNIEnv* env, jclass, jstring channel,
                                                                               jstring unitId, jstring reason) {
    if (auto* listener = Listener()) {
        listener->onLoadAdFailed(toUtf8(env, channel), toUtf8(env, unitId), toUtf8(env, reason));
    }
}

}  // extern "C"

namespace {

const engine::jni::Natives kKelAdManagerNatives(
    "com/pondlark/ad/KelAdManager",
    {
        {"OnRegisterAdChannel", "(Ljava/lang/String;IZ)V", Java_com_pondlark_ad_KelAdManager_OnRegisterAdChannel},
        {"CanShowAdImmediately", "()Z", Java_com_pondlark_ad_KelAdManager_CanShowAdImmediately},
    });

const engine::jni::Natives kKelInterstitialAdListenerNatives(
    "com/quorvo/ad/KelInterstitialAdListener",
    {
        {"nativeShowAdSucceeded", "(Ljava/lang/String;ILjava/lang/String;[I)V",
         Java_com_quorvo_ad_KelInterstitialAdListener_nativeShowAdSucceeded},
        {"nativeShowAdFailed", "(Ljava/lang/String;I)V",
         Java_com_quorvo_ad_KelInterstitialAdListener_nativeShowAdFailed},
        {"nativeTryLoadAd", "(Ljava/lang/String;Ljava/lang/String;)V",
         Java_com_quorvo_ad_KelInterstitialAdListener_nativeTryLoadAd},
        {"nativeLoadAdSucceeded", "(Ljava/lang/String;Ljava/lang/String;I)V",
         Java_com_quorvo_ad_KelInterstitialAdListener_nativeLoadAdSucceeded},
        {"nativeLoadAdFailed", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         Java_com_quorvo_ad_KelInterstitialAdListener_nativeLoadAdFailed},
    });

}  // namespace
