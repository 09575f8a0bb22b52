#include "host/JavaVm.h"

#include <csignal>
#include <stdexcept>
#include <vector>

namespace host {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_8;

JavaVM* runningVm() {
    JavaVM* vm = nullptr;
    jsize count = 0;
    return JNI_GetCreatedJavaVMs(&vm, 1, &count) == JNI_OK && count > 0 ? vm : nullptr;
}

JNIEnv* start(const std::filesystem::path& jar, JavaVm::Checks checks) {
    // Small and quick to start; -Xrs leaves the signals that end a program to the host. Left to itself, Java would
    // wake five times a second while the game is idle, for a safepoint each second and to look four times for monitors
    // to deflate, which took an idle table a third of its share of a core; its few monitors need neither.
    std::vector<std::string> texts = {"-Djava.class.path=" + jar.string(),
                                      "-XX:+UseSerialGC",
                                      "-XX:TieredStopAtLevel=1",
                                      "-Xmx32m",
                                      "-Xss8m",
                                      "-XX:-UsePerfData",
                                      "-Xrs",
                                      "-XX:+DisableAttachMechanism",
                                      "-XX:+UnlockDiagnosticVMOptions",
                                      "-XX:GuaranteedSafepointInterval=0",
                                      "-XX:AsyncDeflationInterval=0"};
    if (checks == JavaVm::Checks::On) texts.emplace_back("-Xcheck:jni");

    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{kJniVersion, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) throw std::runtime_error("cannot start Java");
    return static_cast<JNIEnv*>(env);
}

}  // namespace

JavaVm::JavaVm(const std::filesystem::path& jar, Checks checks) {
    JavaVM* const vm = runningVm();
    if (!vm) {
        m_env = start(jar, checks);
        return;
    }
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, kJniVersion);
    if (state == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK)
            throw std::runtime_error("cannot attach a thread to Java");
        m_attached = true;
    } else if (state != JNI_OK) {
        throw std::runtime_error("the running Java machine is of another version");
    }
    m_env = static_cast<JNIEnv*>(env);
}

JavaVm::~JavaVm() {
    for (const auto& [key, method] : m_methods) m_env->DeleteGlobalRef(method.first);
    if (!m_attached) return;
    JavaVM* vm = nullptr;
    m_env->GetJavaVM(&vm);
    vm->DetachCurrentThread();
}

JavaVm::Method JavaVm::findMethod(const char* className, const char* name, const char* signature) const {
    const std::string key = std::string(className) + '.' + name + signature;
    if (const auto found = m_methods.find(key); found != m_methods.end()) return found->second;
    const jclass type = m_env->FindClass(className);
    rethrow();
    const jmethodID method = m_env->GetStaticMethodID(type, name, signature);
    rethrow();
    return m_methods[key] = {static_cast<jclass>(m_env->NewGlobalRef(type)), method};
}

void JavaVm::rethrow() const {
    if (!m_env->ExceptionCheck()) return;
    const jthrowable exception = m_env->ExceptionOccurred();
    m_env->ExceptionClear();

    const jmethodID toString = m_env->GetMethodID(m_env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const auto text = static_cast<jstring>(m_env->CallObjectMethod(exception, toString));
    if (m_env->ExceptionCheck()) {
        m_env->ExceptionClear();
        throw std::runtime_error("the Java side failed");
    }
    std::string message(static_cast<std::size_t>(m_env->GetStringUTFLength(text)), '\0');
    m_env->GetStringUTFRegion(text, 0, m_env->GetStringLength(text), message.data());
    throw std::runtime_error(message);
}

jobject JavaVm::toJava(const std::filesystem::path& path) const {
    const std::u16string text = path.u16string();
    return m_env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

}  // namespace host

// Java's signal chaining, which a program that starts Java links, warns on standard error at the first call of
// signal() in the process, and the HTTP server's library makes one as it starts. The same call through sigaction() is
// chained alike and says nothing.
extern "C" __sighandler_t signal(int number, __sighandler_t handler) noexcept {
    struct sigaction action = {}, previous = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, number);
    action.sa_flags = SA_RESTART;
    return sigaction(number, &action, &previous) == 0 ? previous.sa_handler : SIG_ERR;
}
