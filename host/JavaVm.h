// The process's one Java virtual machine, and calls to its static methods.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <type_traits>

#include <jni.h>

namespace host {

// For the thread that made it. The machine is never destroyed: that hangs if a thread ended while attached.
// Failures, a Java exception among them, are thrown as std::runtime_error.
class JavaVm {
public:
    enum class Checks { Off, On };

    // Starts the machine on the first call in a process; later objects share it. An object made on a thread that Java
    // does not know yet attaches the thread until the object goes.
    JavaVm(const std::filesystem::path& jar, Checks checks);
    ~JavaVm();
    JavaVm(const JavaVm&) = delete;
    JavaVm& operator=(const JavaVm&) = delete;

    JNIEnv* env() const { return m_env; }

    // `Result` is void, bool or float. A path is passed as a java.lang.String, any other argument as it is.
    template <class Result = void, class... Args>
    Result call(const char* className, const char* name, const char* signature, const Args&... args) const {
        const LocalFrame frame(m_env);
        const auto [type, method] = findMethod(className, name, signature);
        if constexpr (std::is_void_v<Result>) {
            m_env->CallStaticVoidMethod(type, method, toJava(args)...);
            rethrow();
        } else if constexpr (std::is_same_v<Result, float>) {
            const float result = m_env->CallStaticFloatMethod(type, method, toJava(args)...);
            rethrow();
            return result;
        } else {
            const bool result = m_env->CallStaticBooleanMethod(type, method, toJava(args)...);
            rethrow();
            return result;
        }
    }

private:
    // This thread never returns to Java, so nothing else would free its local references.
    struct LocalFrame {
        explicit LocalFrame(JNIEnv* env) : env(env) { env->PushLocalFrame(16); }
        ~LocalFrame() { env->PopLocalFrame(nullptr); }
        JNIEnv* env;
    };

    using Method = std::pair<jclass, jmethodID>;  // the class held by a global reference

    // Looking a method up costs more than calling it, and the loop calls a few every frame.
    Method findMethod(const char* className, const char* name, const char* signature) const;
    void rethrow() const;

    jobject toJava(const std::filesystem::path& path) const;
    template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>>
    Number toJava(Number number) const {
        return number;
    }

    JNIEnv* m_env = nullptr;
    bool m_attached = false;
    mutable std::map<std::string, Method> m_methods;  // by class, name and signature
};

}  // namespace host
