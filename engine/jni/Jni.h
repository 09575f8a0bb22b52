// The way into the Java VM: a thread's environment, class and method lookup, and text in both directions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <jni.h>

namespace engine::jni {

// Null until Java has loaded the library.
JavaVM* vm();

enum class EnvStatus { Ready, CannotAttach, Unavailable };

// The calling thread's environment. A native thread is attached on first use and detached when it ends.
EnvStatus obtainEnv(JNIEnv** env);
// The same, or null.
JNIEnv* env();

// A local reference to a class such as "java/lang/String", or null. Unlike FindClass it sees the application's classes
// from any thread.
jclass findClass(JNIEnv* env, const char* name);

// `cls` is a local reference, which the caller releases.
struct Method {
    JNIEnv* env;
    jclass cls;
    jmethodID id;
};

// Neither leaves an exception pending.
std::optional<Method> findStaticMethod(const char* className, const char* name, const char* signature);
std::optional<Method> findMethod(const char* className, const char* name, const char* signature);

// Clears a pending exception, with a warning that names `context`. True when there was one.
bool clearException(JNIEnv* env, const char* context);

// Text goes through UTF-16, since JNI's own "UTF" functions mangle what lies outside the Basic Multilingual Plane.
// Malformed sequences become U+FFFD, and null counts as empty.
std::string toUtf8(JNIEnv* env, jstring text);
std::vector<int> toVector(JNIEnv* env, jintArray array);

// New local references; null, with no exception pending, when Java is out of memory.
jstring toJava(JNIEnv* env, std::string_view text);
jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& texts);

// Java methods whose natives are handed to Java as the library loads, so that it need not look them up by name at their
// first call. A look-up waits while another thread loads a library, as threads do while the game starts. Declared
// at namespace scope, next to the natives, for the classes that the start calls.
class Natives {
public:
    struct Method {
        template <class Function>
        Method(const char* name, const char* signature, Function* function)
            : name(name), signature(signature), function(reinterpret_cast<void*>(function)) {}

        const char* name;
        const char* signature;
        void* function;
    };

    Natives(const char* className, std::vector<Method> methods);
    ~Natives();
    Natives(const Natives&) = delete;
    Natives& operator=(const Natives&) = delete;

    // Those that Java does not declare are left out, with a warning.
    static void registerAll(JNIEnv* env);

private:
    const char* m_className;
    std::vector<Method> m_methods;
};

// Releases the local references made while it lives, which a thread that never returns to Java would keep for ever.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* m_env;
    bool m_pushed;
};

}  // namespace engine::jni
