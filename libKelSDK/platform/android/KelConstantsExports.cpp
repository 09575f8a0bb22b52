// The constants that Java reads from the SDK.
#include "engine/jni/Jni.h"
#include "libKelSDK/core/ads/KelConstants.h"

extern "C" {

JNIEXPORT jint Java_com_pondlark_kelsdk_KelConstants_getAdchannelWeightAdmob(JNIEnv*, jclass) {
    return KelConstants::kAdChannelWeightAdmob;
}

JNIEXPORT jint Java_com_pondlark_kelsdk_KelConstants_getAdchannelWeightChartboost(JNIEnv*, jclass) {
    return KelConstants::kAdChannelWeightChartboost;
}

JNIEXPORT jint Java_com_pondlark_kelsdk_KelConstants_getAdchannelWeightDefault(JNIEnv*, jclass) {
    return KelConstants::kAdChannelWeightDefault;
}

JNIEXPORT jint Java_com_pondlark_kelsdk_KelConstants_getDefaultValueDelayToNextCache(JNIEnv*, jclass) {
    return KelConstants::kDefaultDelayToNextCache;
}

JNIEXPORT jint Java_com_pondlark_kelsdk_KelConstants_getDefaultValueTryCacheTimes(JNIEnv*, jclass) {
    return KelConstants::kDefaultTryCacheTimes;
}

JNIEXPORT jint Java_com_pondlark_kelsdk_KelConstants_getInvalidAdFlag(JNIEnv*, jclass) {
    return KelConstants::kInvalidAdFlag;
}

JNIEXPORT jstring Java_com_pondlark_kelsdk_KelConstants_getKeyDelayToNextCache(JNIEnv* env, jclass) {
    return engine::jni::toJava(env, KelConstants::kKeyDelayToNextCache);
}

JNIEXPORT jstring Java_com_pondlark_kelsdk_KelConstants_getKeyTryCacheTimes(JNIEnv* env, jclass) {
    return engine::jni::toJava(env, KelConstants::kKeyTryCacheTimes);
}

JNIEXPORT jstring Java_com_pondlark_kelsdk_KelConstants_getChartboostCrossPromoteLocation(JNIEnv* env, jclass) {
    return engine::jni::toJava(env, KelConstants::kChartboostCrossPromoteLocation);
}

JNIEXPORT jstring Java_com_pondlark_kelsdk_KelConstants_getAdChannelNameInvalid(JNIEnv* env, jclass) {
    return engine::jni::toJava(env, KelConstants::kAdChannelNameInvalid);
}

JNIEXPORT jstring Java_com_pondlark_kelsdk_KelConstants_getAdChannelNameAdmob(JNIEnv* env, jclass) {
    return engine::jni::toJava(env, KelConstants::kAdChannelNameAdmob);
}

JNIEXPORT jstring Java_com_pondlark_kelsdk_KelConstants_getAdChannelNameChartboost(JNIEnv* env, jclass) {
    return engine::jni::toJava(env, KelConstants::kAdChannelNameChartboost);
}

JNIEXPORT jstring Java_com_pondlark_kelsdk_KelConstants_getInvalidAdmobUnitId(JNIEnv* env, jclass) {
    return engine::jni::toJava(env, KelConstants::kInvalidAdmobUnitId);
}

JNIEXPORT jint Java_com_pondlark_types_KEL_1AD_1SHOW_1RESULTS_getValueOfAdShowSucceed(JNIEnv*, jclass) {
    return KEL_AD_SHOW_SUCCEED;
}

JNIEXPORT jint Java_com_pondlark_types_KEL_1AD_1SHOW_1RESULTS_getValueOfAdNotReady(JNIEnv*, jclass) {
    return KEL_AD_SHOW_NOT_READY;
}

JNIEXPORT jint Java_com_pondlark_types_KEL_1AD_1SHOW_1RESULTS_getValueOfAdShowFailed(JNIEnv*, jclass) {
    return KEL_AD_SHOW_FAILED;
}

JNIEXPORT jint Java_com_pondlark_types_ADMOB_1CACHE_1STRATEGY_getValueOfAdmobCacheStrategySync(JNIEnv*, jclass) {
    return ADMOB_CACHE_STRATEGY_SYNC;
}

JNIEXPORT jint Java_com_pondlark_types_ADMOB_1CACHE_1STRATEGY_getValueOfAdmobCacheStrategyAsync(JNIEnv*, jclass) {
    return ADMOB_CACHE_STRATEGY_ASYNC;
}

JNIEXPORT jint Java_com_pondlark_types_ADMOB_1CACHE_1STRATEGY_getValueOfAdmobCacheStrategySyncUntilAllDone(JNIEnv*,
                                                                                                           jclass) {
    return ADMOB_CACHE_STRATEGY_SYNC_UNTIL_ALL_DONE;
}

JNIEXPORT jint Java_com_pondlark_types_ADMOB_1CACHE_1STRATEGY_getValueOfAdmobCacheStrategyAsyncOnceAsWhole(JNIEnv*,
                                                                                                           jclass) {
    return ADMOB_CACHE_STRATEGY_ASYNC_ONCE_AS_WHOLE;
}

JNIEXPORT jint Java_com_pondlark_types_ADMOB_1CACHE_1STRATEGY_getValueOfAdmobCacheStrategyAsyncWithConfig(JNIEnv*,
                                                                                                          jclass) {
    return ADMOB_CACHE_STRATEGY_ASYNC_WITH_CONFIG;
}

}  // extern "C"

namespace {

const engine::jni::Natives kKelConstantsNatives(
    "com/pondlark/kelsdk/KelConstants",
    {
        {"getAdchannelWeightAdmob", "()I", Java_com_pondlark_kelsdk_KelConstants_getAdchannelWeightAdmob},
        {"getAdchannelWeightChartboost", "()I", Java_com_pondlark_kelsdk_KelConstants_getAdchannelWeightChartboost},
        {"getAdchannelWeightDefault", "()I", Java_com_pondlark_kelsdk_KelConstants_getAdchannelWeightDefault},
        {"getDefaultValueDelayToNextCache", "()I",
         Java_com_pondlark_kelsdk_KelConstants_getDefaultValueDelayToNextCache},
        {"getDefaultValueTryCacheTimes", "()I", Java_com_pondlark_kelsdk_KelConstants_getDefaultValueTryCacheTimes},
        {"getInvalidAdFlag", "()I", Java_com_pondlark_kelsdk_KelConstants_getInvalidAdFlag},
        {"getKeyDelayToNextCache", "()Ljava/lang/String;",
         Java_com_pondlark_kelsdk_KelConstants_getKeyDelayToNextCache},
        {"getKeyTryCacheTimes", "()Ljava/lang/String;", Java_com_pondlark_kelsdk_KelConstants_getKeyTryCacheTimes},
        {"getChartboostCrossPromoteLocation", "()Ljava/lang/String;",
         Java_com_pondlark_kelsdk_KelConstants_getChartboostCrossPromoteLocation},
        {"getAdChannelNameInvalid", "()Ljava/lang/String;",
         Java_com_pondlark_kelsdk_KelConstants_getAdChannelNameInvalid},
        {"getAdChannelNameAdmob", "()Ljava/lang/String;", Java_com_pondlark_kelsdk_KelConstants_getAdChannelNameAdmob},
        {"getAdChannelNameChartboost", "()Ljava/lang/String;",
         Java_com_pondlark_kelsdk_KelConstants_getAdChannelNameChartboost},
        {"getInvalidAdmobUnitId", "()Ljava/lang/String;", Java_com_pondlark_kelsdk_KelConstants_getInvalidAdmobUnitId},
    });

}  // namespace
