/*
 * Tests of the native methods that Java calls, run in a real Java machine. The first test finds
 * the classes from their source files and calls each native method with zeros, so a missing export
 * shows up here and not on a device. The others check the answers about the video provider and the
 * creation of the runtime from two threads.
 */
#include <thread>

#include <jvmti.h>

#include "Classes/Platform/VQVersionConfig.h"
#include "engine/base/Settings.h"
#include "tests/support/JavaFixture.h"

using engine::jni::JavaClass;

namespace {

using ExportsInEveryFlavour = test::JavaFixture;
using ExportsThreaded = test::JavaFixture;

constexpr JavaClass kActivity("com/quorvo/brushplay/GlenFair");

// The activity and the SDK's classes.
std::vector<std::string> JavaClasses() {
    const auto root = test::sourceDir() / "host/java";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Classes directly in a folder named engine are left out.
        if (entry.path().extension() != ".java" || entry.path().parent_path().filename() == "engine") continue;
        // For example a/B.java under the root becomes a/B, which is the form that JNI looks
        // classes up by.
        names.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    return names;
}

// Calls a static method by the last character of its signature, which is its return type: "(I)Z"
// ends in Z. A class type ends in a semicolon and takes the default. The eight zeros serve methods
// with up to eight parameters, and a zero is null for an object.
void CallWithZeros(JNIEnv* env, jclass cls, jmethodID method, const std::string& signature) {
    const jvalue zeros[8] = {};
    switch (signature.back()) {
        case 'V': env->CallStaticVoidMethodA(cls, method, zeros); break;
        case 'Z': env->CallStaticBooleanMethodA(cls, method, zeros); break;
        case 'I': env->CallStaticIntMethodA(cls, method, zeros); break;
        default: env->CallStaticObjectMethodA(cls, method, zeros);
    }
}

// Calls each native method of the class, and returns how many there are.
int CallNativeMethods(JNIEnv* env, jvmtiEnv* tools, const std::string& className) {
    // Frees the local references that the calls below return.
    const engine::jni::LocalFrame frame(env);
    const jclass cls = engine::jni::findClass(env, className.c_str());
    // GetClassMethods refuses a class that isn't linked yet.
    engine::jni::findMethod(className.c_str(), "<init>", "()V");  // links the class
    jint count = 0;
    jmethodID* methods = nullptr;
    EXPECT_EQ(tools->GetClassMethods(cls, &count, &methods), JVMTI_ERROR_NONE) << className;
    int called = 0;
    for (const jmethodID method : std::vector(methods, methods + count)) {
        jboolean isNative = false;
        tools->IsMethodNative(method, &isNative);
        if (!isNative) continue;
        char* signature = nullptr;
        tools->GetMethodName(method, nullptr, &signature, nullptr);
        CallWithZeros(env, cls, method, signature);
        // An unresolved method throws UnsatisfiedLinkError. It is cleared here because further JNI
        // calls aren't allowed while an exception is pending.
        EXPECT_FALSE(engine::jni::clearException(env, className.c_str()));
        ++called;
    }
    return called;
}

TEST_F(ExportsInEveryFlavour, EveryNativeMethodResolvesAndSurvivesNulls) {
    jvmtiEnv* tools = nullptr;
    // With a JVMTI version, GetEnv gives the tool interface, which can list the methods of a
    // class.
    ASSERT_EQ(engine::jni::vm()->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_0), JNI_OK);
    int called = 0;
    for (const std::string& name : JavaClasses()) called += CallNativeMethods(jvm.env(), tools, name);
    // Without this bound the test would pass even if no classes were found.
    EXPECT_GT(called, 80);
}

TEST_F(ExportsInEveryFlavour, TellJavaTheFlavoursVideoProvider) {
    const std::string provider = isBasic() ? "" : isGameVersionFairClassic() ? "fyber" : "supersonic";
    EXPECT_EQ(kActivity.call<std::string>("GetRewardedVideoType").value, provider);
    EXPECT_EQ(kActivity.call<bool>("IsRewardedVideoSupported").value, !isBasic());
    EXPECT_EQ(kActivity.call<bool>("IsRewardedVideoMediationFyberUsed").value, provider == "fyber");
}

TEST_F(ExportsThreaded, CreateTheRuntimeOnceWhicheverThreadAsksFirst) {
    std::thread other([] { EXPECT_EQ(kActivity.call<bool>("IsExistingUser").value, false); });
    EXPECT_EQ(kActivity.call<std::string>("GetServerURL").value, engine::setting("SERVER_URL"));
    // The join comes before the count, so that both threads have made their call.
    other.join();
    // The package info is fetched when the runtime is created, so a second creation would show as
    // a second call.
    EXPECT_EQ(java.calls("FetchPackageInfo").size(), 1u);
}

}  // namespace
