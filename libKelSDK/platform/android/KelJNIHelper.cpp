#include "libKelSDK/platform/android/KelJNIHelper.h"

#include "libKelSDK/core/KelLog.h"

bool getEnv(JNIEnv** env) {
    using engine::jni::EnvStatus;
    const EnvStatus status = engine::jni::obtainEnv(env);
    if (status == EnvStatus::CannotAttach) KelLog("Failed to get the environment using AttachCurrentThread()");
    if (status == EnvStatus::Unavailable) KelLog("Failed to get the environment using GetEnv()");
    return status == EnvStatus::Ready;
}

jobjectArray getJniStringArray(JNIEnv* env, const std::vector<std::string>& texts) {
    return engine::jni::toJava(env, texts);
}

void KelLogMissingMethod(const char* className, const char* method) {
    KelLog(KEL_LOG_ERROR, "Can not find method %s.%s", className, method);
}

void KelLogMissingFunction(const char* method, const char* caller) {
    KelLog(KEL_LOG_ERROR, "Can not find the function \"%s\" in %s", method, caller);
}

void KelLogMissingSocialMethod(const char* className, const char* method) {
    KelLog(KEL_LOG_ERROR, "Failed to find function: %s.%s", className, method);
}
