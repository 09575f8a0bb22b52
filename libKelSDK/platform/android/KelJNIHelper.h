// The JNI helpers that the SDK and the application share.
#pragma once

#include "engine/jni/JavaClass.h"
#include "libKelSDK/core/noncopyable.h"

// Deletes a local reference at the end of the scope.
class KelJNIObjectRAII : public kelsdk::noncopyable {
public:
    KelJNIObjectRAII(JNIEnv* env, jobject object) : m_env(env), m_object(object) {}
    ~KelJNIObjectRAII() override { m_env->DeleteLocalRef(m_object); }

    jobject get() const { return m_object; }

private:
    JNIEnv* m_env;
    jobject m_object;
};

// Deletes the class reference of a method that was looked up.
class KelJNIMethodRAII : public KelJNIObjectRAII {
public:
    explicit KelJNIMethodRAII(const engine::jni::Method& method) : KelJNIObjectRAII(method.env, method.cls) {}
};

// The calling thread's environment. A native thread is attached, and detached when it ends.
bool getEnv(JNIEnv** env);

// A new local reference to a String[], or null.
jobjectArray getJniStringArray(JNIEnv* env, const std::vector<std::string>& texts);

// Two wordings of a JavaClass::MissingHandler.
void KelLogMissingMethod(const char* className, const char* method);
void KelLogMissingSocialMethod(const char* className, const char* method);
// For the calls that name the native function in place of the Java class.
void KelLogMissingFunction(const char* method, const char* caller);

inline constexpr const char* kKelBridgeClassName = "com/pondlark/kelsdk/KelSDKJNIBridge";
