/*
 * Gives native threads their JNI environment and looks up Java classes and methods through the
 * application's class loader. JNI_OnLoad sets up the thread key, the loader and the natives before
 * it publishes the VM; until then obtainEnv reports Unavailable. The two method look-ups share
 * lookUp, which goes through env() and findClass and leaves no exception pending. Natives objects
 * enter themselves in a shared list, which registerAll walks once the loader is known.
 */
#include "engine/jni/Jni.h"

#include <algorithm>
#include <atomic>

#include <pthread.h>

#include "engine/Application.h"
#include "engine/base/Log.h"

namespace engine::jni {
namespace {

constexpr jint kVersion = JNI_VERSION_1_4;
constexpr jint kFrameCapacity = 16;

// JNI_OnLoad sets the VM last, so whoever sees it also sees the others.
std::atomic<JavaVM*> s_vm{nullptr};
jobject s_classLoader = nullptr;
jmethodID s_loadClass = nullptr;
// Holds a value only in threads that obtainEnv attached. A key's destructor is skipped for a null
// value, so threads that Java attached itself are not detached by it.
pthread_key_t s_attachedThread;

// A thread attached from native code searches only the system's classes, so keep the loader that loaded us.
void rememberClassLoader(JNIEnv* env) {
    const LocalFrame frame(env);
    const jclass threadClass = env->FindClass("java/lang/Thread");
    const jobject thread = env->CallStaticObjectMethod(
        threadClass, env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;"));
    if (clearException(env, "currentThread")) return;
    const jobject loader = env->CallObjectMethod(
        thread, env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;"));
    // Without a loader, findClass falls back to plain FindClass.
    if (clearException(env, "getContextClassLoader") || !loader) return;
    // The frame frees the local references on return, so the loader has to be kept by a global
    // one.
    s_classLoader = env->NewGlobalRef(loader);
    s_loadClass = env->GetMethodID(env->GetObjectClass(loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
}

jclass loadClass(JNIEnv* env, std::string name) {
    // ClassLoader.loadClass wants dots where JNI has slashes: "java/lang/Thread" becomes
    // "java.lang.Thread".
    std::replace(name.begin(), name.end(), '/', '.');
    const jstring javaName = toJava(env, name);
    const jobject cls = env->CallObjectMethod(s_classLoader, s_loadClass, javaName);
    env->DeleteLocalRef(javaName);
    return static_cast<jclass>(cls);
}

std::optional<Method> lookUp(jmethodID (JNIEnv::*getId)(jclass, const char*, const char*), const char* className,
                             const char* name, const char* signature) {
    JNIEnv* const env = jni::env();
    if (!env) return std::nullopt;
    // An exception left over from before would make findClass take its own success for a failure.
    clearException(env, "an earlier call");
    const jclass cls = findClass(env, className);
    if (!cls) return std::nullopt;
    if (const jmethodID id = (env->*getId)(cls, name, signature)) return Method{env, cls, id};
    // A failed look-up leaves a NoSuchMethodError pending, which would spoil the caller's next JNI
    // call.
    env->ExceptionClear();
    env->DeleteLocalRef(cls);
    return std::nullopt;
}

std::vector<const Natives*>& allNatives() {
    // Made at first use, so Natives objects in other files can enter themselves whatever the order
    // of static initialisation. It also outlives them, as their destructors need.
    static std::vector<const Natives*> all;
    return all;
}

}  // namespace

JavaVM* vm() {
    return s_vm;
}

EnvStatus obtainEnv(JNIEnv** env) {
    JavaVM* const machine = vm();
    if (!machine) return EnvStatus::Unavailable;
    const jint status = machine->GetEnv(reinterpret_cast<void**>(env), kVersion);
    if (status != JNI_EDETACHED) return status == JNI_OK ? EnvStatus::Ready : EnvStatus::Unavailable;
    if (machine->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr) != JNI_OK) return EnvStatus::CannotAttach;
    // The value only has to be non-null for the key's destructor to run when the thread ends.
    pthread_setspecific(s_attachedThread, *env);
    return EnvStatus::Ready;
}

JNIEnv* env() {
    JNIEnv* env = nullptr;
    return obtainEnv(&env) == EnvStatus::Ready ? env : nullptr;
}

jclass findClass(JNIEnv* env, const char* name) {
    const jclass cls = s_classLoader ? loadClass(env, name) : env->FindClass(name);
    if (!env->ExceptionCheck()) return cls;
    env->ExceptionClear();
    return nullptr;
}

std::optional<Method> findStaticMethod(const char* className, const char* name, const char* signature) {
    return lookUp(&JNIEnv::GetStaticMethodID, className, name, signature);
}

std::optional<Method> findMethod(const char* className, const char* name, const char* signature) {
    return lookUp(&JNIEnv::GetMethodID, className, name, signature);
}

bool clearException(JNIEnv* env, const char* context) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    warn(std::string("Java threw an exception in ") + context);
    return true;
}

Natives::Natives(const char* className, std::vector<Method> methods)
    : m_className(className), m_methods(std::move(methods)) {
    allNatives().push_back(this);
}

Natives::~Natives() {
    auto& all = allNatives();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Natives::registerAll(JNIEnv* env) {
    for (const Natives* natives : allNatives()) {
        // One frame for each class keeps the references from piling up over the whole list.
        const LocalFrame frame(env);
        const jclass cls = findClass(env, natives->m_className);
        for (const Method& method : natives->m_methods) {
            const JNINativeMethod native{const_cast<char*>(method.name), const_cast<char*>(method.signature),
                                         method.function};
            // Natives are registered one by one, so that a method Java lacks does not take the
            // others down with it. A missing class gives a warning for each of its methods.
            if (!cls || env->RegisterNatives(cls, &native, 1) != JNI_OK) {
                env->ExceptionClear();
                warn(std::string("cannot hand Java the native ") + natives->m_className + '.' + method.name);
            }
        }
    }
}

LocalFrame::LocalFrame(JNIEnv* env) : m_env(env), m_pushed(env->PushLocalFrame(kFrameCapacity) == JNI_OK) {}

LocalFrame::~LocalFrame() {
    // Popping without a successful push would release a frame that belongs to someone else.
    if (m_pushed) m_env->PopLocalFrame(nullptr);
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), kVersion) != JNI_OK) return JNI_ERR;
    // A thread must detach before it exits. The VM is set by the time this runs, since obtainEnv
    // fills the key only after it has found one.
    if (pthread_key_create(&s_attachedThread, [](void*) { vm()->DetachCurrentThread(); }) != 0) return JNI_ERR;
    // The loader comes before the natives, because registerAll finds their classes through it.
    rememberClassLoader(env);
    Natives::registerAll(env);
    s_vm = machine;
    Application::preload();
    return kVersion;
}

}  // namespace engine::jni
