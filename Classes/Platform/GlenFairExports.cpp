// The native methods of the game's activity, which Java may call on any of its threads.
#include "Classes/Audio/VQAudioManager.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Platform/VQCrashHandler.h"
#include "Classes/Platform/VQPendingPurchases.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "engine/jni/Jni.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/platform/android/KelJNIHelper.h"

namespace {

// The activity's texts are agreed to be GBK, of which ASCII is a part.
jstring FromGBK(JNIEnv* env, const std::string& text) {
    // The String constructor that takes bytes and a charset name. NewStringUTF would not do,
    // because it expects modified UTF-8 and not GBK.
    const auto constructor = engine::jni::findMethod("java/lang/String", "<init>", "([BLjava/lang/String;)V");
    if (!constructor) return nullptr;
    // Releases the class reference that came with the method, on whichever path the function is
    // left.
    const KelJNIMethodRAII releasesClass(*constructor);
    const KelJNIObjectRAII charset(env, engine::jni::toJava(env, "GBK"));
    const KelJNIObjectRAII bytes(env, env->NewByteArray(text.size()));
    // The array is null when Java has no memory for it. The error is then pending, and Java throws
    // it as soon as the native method returns.
    if (!bytes.get()) return nullptr;
    // Copies the bytes unchanged; the decoding is left to the constructor. For ASCII such as
    // "fyber" the five bytes become the same five characters.
    env->SetByteArrayRegion(static_cast<jbyteArray>(bytes.get()), 0, text.size(),
                            reinterpret_cast<const jbyte*>(text.data()));
    // This local reference goes back to Java, so it is not wrapped for release as the charset and
    // the bytes are.
    return static_cast<jstring>(env->NewObject(constructor->cls, constructor->id, bytes.get(), charset.get()));
}

}  // namespace

extern "C" {

// Also listed in kGlenFairNatives below, so a change of name or parameters has to be made in both
// places. The other methods are not listed there and are found by their exported names, which
// spell out the Java package, class and method.
JNIEXPORT void Java_com_quorvo_brushplay_GlenFair_setUpBreakpad(JNIEnv* env, jclass, jstring folder) {
    VQCrashHandler::Install(engine::jni::toUtf8(env, folder));
}

JNIEXPORT void Java_com_quorvo_brushplay_GlenFair_SetAudioMute(JNIEnv*, jclass, jboolean mute) {
    VQAudioManager::SetMute(mute);
}

JNIEXPORT jboolean Java_com_quorvo_brushplay_GlenFair_IsRewardedVideoSupported(JNIEnv*, jclass) {
    return VQVersionConfig::s_config.rewardedVideo;
}

JNIEXPORT jboolean Java_com_quorvo_brushplay_GlenFair_IsRewardedVideoMediationFyberUsed(JNIEnv*, jclass) {
    // The view makes this a comparison of characters and not of pointers. The classic flavour
    // names "fyber" and gives true; the lobby flavour names "supersonic" and gives false.
    return std::string_view(VQVersionConfig::s_config.rewardedVideoProvider) == "fyber";
}

JNIEXPORT jstring Java_com_quorvo_brushplay_GlenFair_GetRewardedVideoType(JNIEnv* env, jclass) {
    return FromGBK(env, VQVersionConfig::s_config.rewardedVideoProvider);
}

JNIEXPORT jboolean Java_com_quorvo_brushplay_GlenFair_IsExistingUser(JNIEnv*, jclass) {
    const bool existing = VQGameRuntime::GetInstance()->IsExistingUser();
    KelLog("Java_com_quorvo_brushplay_GlenFair_IsExistingUser: %s", existing ? "true" : "false");
    return existing;
}

JNIEXPORT jstring Java_com_quorvo_brushplay_GlenFair_GetAdMobUnitId(JNIEnv* env, jclass) {
    return FromGBK(env, VQPlatformUtil::GetAdMobUnitId());
}

JNIEXPORT jstring Java_com_quorvo_brushplay_GlenFair_GetServerURL(JNIEnv* env, jclass) {
    return FromGBK(env, VQGameRuntime::GetInstance()->GetServerAddress());
}

JNIEXPORT void Java_com_quorvo_brushplay_GlenFair_OnPurchaseFinished(JNIEnv*, jclass, jint request, jint result) {
    // Checked before the cast, so a code that is neither success nor cancellation reaches the game
    // as a failure and not as an enum value nobody handles.
    const bool isKnown = result == VQ_PURCHASE_SUCCEEDED || result == VQ_PURCHASE_CANCELLED;
    VQPendingPurchases::Finish(request, isKnown ? static_cast<VQ_PURCHASE_RESULT>(result) : VQ_PURCHASE_FAILED);
}

// The activity announces these, and the game has no use for them.
JNIEXPORT void Java_com_quorvo_brushplay_GlenFair_DidVersionInfoGet(JNIEnv*, jclass) {}
// The bodies are empty, but the symbols have to stay: Java throws an UnsatisfiedLinkError when it
// calls a native method that it cannot find.
JNIEXPORT void Java_com_quorvo_brushplay_GlenFair_DidSyncUserAccount(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_quorvo_brushplay_GlenFair_InitializeDeepLink(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_quorvo_brushplay_GlenFair_AddPushNotificationInstances(JNIEnv*, jclass) {}

}  // extern "C"

namespace {

// Handed to Java as the library loads, since the start calls it while other threads load libraries.
const engine::jni::Natives kGlenFairNatives("com/quorvo/brushplay/GlenFair",
                                            {
                                                {"setUpBreakpad", "(Ljava/lang/String;)V",
                                                 Java_com_quorvo_brushplay_GlenFair_setUpBreakpad},
                                            });

}  // namespace
