/*
 * Puts its own functions into the VM's table of JNI functions, for static method lookups and for
 * the array form of static calls. Each such call reaches callStatic(), where record() notes it if
 * its class is watched and looks for a scripted answer; without one, the call goes on to the
 * function saved in s_real. The hooks are plain functions with no object to ask, so the script,
 * the tools and the saved table are static, and one JavaSide at a time can own them.
 */
#include "tests/support/JavaSide.h"

#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include <jvmti.h>

#include "engine/jni/JavaClass.h"

namespace test {
namespace {

namespace jni = engine::jni;

struct Call {
    std::string method;
    JavaSide::Arguments arguments;
};

struct Script {
    std::map<std::string, JavaSide::Answer> answers;
    std::set<std::string> removed;
    std::vector<Call> calls;
};

// Guards s_script, since the table serves the whole VM and calls may come from several threads.
std::mutex s_mutex;
Script s_script;
jvmtiEnv* s_tools = nullptr;
// The table as it was before the hooks: they forward to it, and the destructor puts it back.
JNINativeInterface_ s_real;

// JVMTI hands out strings that the caller must release, so the text is copied first and then given
// back.
std::string take(char* text) {
    std::string copy = text;
    s_tools->Deallocate(reinterpret_cast<unsigned char*>(text));
    return copy;
}

// The exports, and the classes of the engine and of Java itself, are left alone.
bool isWatched(jclass cls, jmethodID id) {
    char* signature = nullptr;
    jboolean isNative = false;
    s_tools->GetClassSignature(cls, &signature, nullptr);
    s_tools->IsMethodNative(id, &isNative);
    const std::string name = take(signature);
    // SdkThread is exempt, so drain() can neither be scripted away nor turn up among the recorded
    // calls.
    return !isNative && (name == "Lcom/quorvo/brushplay/GlenFair;" ||
                         (name.rfind("Lcom/pondlark/", 0) == 0 && name != "Lcom/pondlark/kelsdk/SdkThread;"));
}

std::string describe(JNIEnv* env, jobject object, const std::string& type) {
    const jni::LocalFrame frame(env);
    // A map's own order may vary; the copy in a TreeMap prints by key, so tests can compare the
    // text.
    if (type == jni::JavaType<jni::StringMap>::kSignature) {
        const auto sorted = *jni::findMethod("java/util/TreeMap", "<init>", "(Ljava/util/Map;)V");
        object = env->NewObject(sorted.cls, sorted.id, object);
    }
    const auto print =
        type[0] == '['
            ? *jni::findStaticMethod("java/util/Arrays", "toString", "([Ljava/lang/Object;)Ljava/lang/String;")
            : *jni::findStaticMethod("java/lang/String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;");
    const jobject text = env->CallStaticObjectMethod(print.cls, print.id, object);
    return env->ExceptionCheck() ? "" : jni::toUtf8(env, static_cast<jstring>(text));
}

JavaSide::Arguments describe(JNIEnv* env, const std::string& signature, const jvalue* value) {
    JavaSide::Arguments arguments;
    for (size_t at = 1; signature[at] != ')'; ++at, ++value) {
        switch (const size_t start = at; signature[at]) {
            case 'Z': arguments.push_back(value->z ? "true" : "false"); break;
            case 'I': arguments.push_back(std::to_string(value->i)); break;
            case 'J': arguments.push_back(std::to_string(value->j)); break;
            default:
                at = signature.find(';', at);
                arguments.push_back(describe(env, value->l, signature.substr(start, at + 1 - start)));
        }
    }
    return arguments;
}

// Notes the call, and returns the answer scripted for it.
std::optional<JavaSide::Answer> record(JNIEnv* env, jclass cls, jmethodID id, const jvalue* values) {
    // An empty result means "run the real method", both for classes that are not watched and for
    // methods without an answer.
    if (!isWatched(cls, id)) return std::nullopt;
    char* name = nullptr;
    char* signature = nullptr;
    s_tools->GetMethodName(id, &name, &signature, nullptr);
    // The arguments are printed before the lock is taken: printing runs Java code and looks
    // methods up, and a lookup through the hooked table locks the same mutex, which is not
    // recursive.
    const Call call{take(name), describe(env, take(signature), values)};
    const std::lock_guard lock(s_mutex);
    s_script.calls.push_back(call);
    const auto answer = s_script.answers.find(call.method);
    if (answer == s_script.answers.end()) return std::nullopt;
    // Returns a copy and keeps the original, so one answer serves every later call until it is
    // replaced or restored.
    return answer->second;
}

jobject objectOf(JNIEnv* env, const JavaSide::Answer& answer) {
    if (const auto* text = std::get_if<std::string>(&answer)) return jni::toJava(env, *text);
    const auto* numbers = std::get_if<std::vector<int>>(&answer);
    // What is neither text nor numbers, such as the nullptr of silence(), becomes a Java null.
    if (!numbers) return nullptr;
    const jintArray array = env->NewIntArray(numbers->size());
    env->SetIntArrayRegion(array, 0, numbers->size(), numbers->data());
    return array;
}

// An answer that holds no number counts as 0, so a silenced method returns false or 0.
int64_t numberOf(const JavaSide::Answer& answer) {
    if (const auto* flag = std::get_if<bool>(&answer)) return *flag;
    if (const auto* number = std::get_if<int>(&answer)) return *number;
    return std::holds_alternative<int64_t>(answer) ? std::get<int64_t>(answer) : 0;
}

template <auto function, class Result>
Result JNICALL callStatic(JNIEnv* env, jclass cls, jmethodID id, const jvalue* values) {
    const auto answer = record(env, cls, id, values);
    // `function` points to a member of the table, so the same template finds the matching original
    // in s_real.
    if (!answer) return (s_real.*function)(env, cls, id, values);
    // ThrowNew only leaves the exception pending. Control still runs on to the return below, which
    // yields null or 0 for Throws.
    if (std::holds_alternative<JavaSide::Throws>(*answer)) {
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), "scripted by the test");
    }
    if constexpr (std::is_pointer_v<Result>) {
        return objectOf(env, *answer);
    } else {
        return static_cast<Result>(numberOf(*answer));
    }
}

bool isRemoved(const char* name) {
    const std::lock_guard lock(s_mutex);
    return s_script.removed.count(name) != 0;
}

jmethodID JNICALL getStaticMethodId(JNIEnv* env, jclass cls, const char* name, const char* signature) {
    // The lookup goes to the VM under a name that is not meant to exist, so the failure and its
    // pending exception are the VM's own. Only the name is compared, whatever the class, and a
    // method id obtained earlier keeps working.
    return s_real.GetStaticMethodID(env, cls, isRemoved(name) ? "removedByTheTest" : name, signature);
}

}  // namespace

JavaSide::JavaSide() {
    if (!jni::env() || jni::vm()->GetEnv(reinterpret_cast<void**>(&s_tools), JVMTI_VERSION_1_0) != JNI_OK) {
        throw std::logic_error("JavaSide needs a running Java VM");
    }
    JNINativeInterface_* table = nullptr;
    // JVMTI gives a copy of the table and copies it again when it is set, so this one is edited
    // freely and then released.
    s_tools->GetJNIFunctionTable(&table);
    s_real = *table;
    table->GetStaticMethodID = getStaticMethodId;
    // Only the forms that take an array of jvalue are replaced; static calls by the other forms
    // are not seen here.
    table->CallStaticVoidMethodA = callStatic<&JNINativeInterface_::CallStaticVoidMethodA, void>;
    table->CallStaticBooleanMethodA = callStatic<&JNINativeInterface_::CallStaticBooleanMethodA, jboolean>;
    table->CallStaticIntMethodA = callStatic<&JNINativeInterface_::CallStaticIntMethodA, jint>;
    table->CallStaticLongMethodA = callStatic<&JNINativeInterface_::CallStaticLongMethodA, jlong>;
    table->CallStaticObjectMethodA = callStatic<&JNINativeInterface_::CallStaticObjectMethodA, jobject>;
    s_tools->SetJNIFunctionTable(table);
    s_tools->Deallocate(reinterpret_cast<unsigned char*>(table));
    // These are ordinary answers: restore() on one of the names lets the real method run again.
    for (const char* opener : {"openUrl", "showWebview", "goUpdate", "contactUS", "OnLantWebpage"}) silence(opener);
}

JavaSide::~JavaSide() {
    // Comes first, so that what the Java thread still owes is delivered while the hooks and the
    // script are in place. The table must go back before the tools that set it are disposed of.
    drain();
    s_tools->SetJNIFunctionTable(&s_real);
    s_tools->DisposeEnvironment();
    const std::lock_guard lock(s_mutex);
    s_script = {};
}

void JavaSide::answer(const std::string& method, Answer result) {
    const std::lock_guard lock(s_mutex);
    s_script.answers[method] = std::move(result);
}

void JavaSide::remove(const std::string& method) {
    const std::lock_guard lock(s_mutex);
    s_script.removed.insert(method);
}

void JavaSide::restore(const std::string& method) {
    const std::lock_guard lock(s_mutex);
    // Lifts both an answer and a removal, while the calls recorded so far stay.
    s_script.answers.erase(method);
    s_script.removed.erase(method);
}

void JavaSide::endPurchasesWith(VQ_PURCHASE_RESULT result) {
    jni::JavaClass("com/quorvo/brushplay/TestStore").call("setOutcome", static_cast<int>(result));
}

void JavaSide::drain() {
    jni::JavaClass("com/pondlark/kelsdk/SdkThread").call("drain");
}

std::vector<JavaSide::Arguments> JavaSide::calls(const std::string& method) const {
    std::vector<Arguments> found;
    const std::lock_guard lock(s_mutex);
    for (const Call& call : s_script.calls) {
        if (call.method == method) found.push_back(call.arguments);
    }
    return found;
}

std::vector<std::string> JavaSide::calls() const {
    std::vector<std::string> lines;
    const std::lock_guard lock(s_mutex);
    for (const auto& [method, arguments] : s_script.calls) {
        std::string line = method + "(";
        // The arguments "7" and "true" of a method m give "m(7, true)"; without arguments it is
        // "m()".
        for (size_t i = 0; i < arguments.size(); ++i) line += (i ? ", " : "") + arguments[i];
        lines.push_back(line + ")");
    }
    return lines;
}

void JavaSide::forgetCalls() {
    const std::lock_guard lock(s_mutex);
    s_script.calls.clear();
}

}  // namespace test
