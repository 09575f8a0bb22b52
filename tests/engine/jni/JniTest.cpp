/*
 * Exercises the bridge between C++ and Java against a running virtual machine, mostly with classes
 * of the standard library. It covers text conversion, calls that are missing or throw, threads
 * that attach themselves, and the registration of native methods. A call's result tells separately
 * whether the method was found and whether it gave a value.
 */
#include <thread>

#include "engine/base/Log.h"
#include "tests/support/JavaFixture.h"

using namespace engine::jni;
using namespace std::string_literals;

namespace {

using Jni = test::JavaFixture;
using JniThreaded = Jni;

constexpr JavaClass kInteger("java/lang/Integer");
constexpr JavaClass kCharacter("java/lang/Character");

TEST_F(Jni, CarriesAllOfUnicodeBothWays) {
    const std::string text = "a\0é한🂡"s;
    const jstring converted = toJava(jvm.env(), text);
    // Java counts UTF-16 units: one each for the first four characters, the zero included, and two
    // for the card.
    EXPECT_EQ(jvm.env()->GetStringLength(converted), 6);
    EXPECT_EQ(toUtf8(jvm.env(), converted), text);
    EXPECT_EQ(kCharacter.call<std::string>("toString", 0x1F0A1).value, "🂡");
}

TEST_F(Jni, ReplacesMalformedText) {
    for (const char* bad : {"\x80", "\xF0\x9F", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // Each malformed sequence, whatever its length, becomes a single replacement character,
        // and the x after it survives.
        EXPECT_EQ(toUtf8(jvm.env(), toJava(jvm.env(), bad + "x"s)), "\uFFFDx");
    }
    EXPECT_EQ(kCharacter.call<std::string>("toString", 0xD800).value, "\uFFFD");
}

TEST_F(Jni, TellsMissingFromFailedAndLeavesNothingPending) {
    EXPECT_FALSE(JavaClass("no/such/Class").call("method").found);
    // The return type is part of a method's signature, so parseInt is not found when asked for a
    // bool.
    EXPECT_FALSE(kInteger.call<bool>("parseInt", "1").found);
    const auto thrown = kInteger.call<int>("parseInt", "one");
    EXPECT_TRUE(thrown.found && !thrown.value);
    EXPECT_FALSE(jvm.env()->ExceptionCheck());

    // Leaves an exception pending on purpose: the next call must still work.
    jvm.env()->ThrowNew(findClass(jvm.env(), "java/lang/Error"), "left by someone else");
    EXPECT_EQ(kInteger.call<int>("parseInt", "ff", 16).value, 255);
}

TEST_F(JniThreaded, AttachesANativeThreadUntilItEnds) {
    constexpr JavaClass kThread("java/lang/Thread");
    const int before = kThread.call<int>("activeCount").value.value();
    std::thread([&] {
        EXPECT_EQ(JavaClass("com/pondlark/kelsdk/KelConstants").call<int>("getInvalidAdFlag").value, -1);
        // The call above attached this thread, so Java counts one more. After the join the count
        // is back to what it was.
        EXPECT_EQ(kThread.call<int>("activeCount").value, before + 1);
    }).join();
    EXPECT_EQ(kThread.call<int>("activeCount").value, before);
}

jint parseNothing(JNIEnv*, jclass, jstring) {
    return 0;
}

// Each table of natives is checked against the Java declarations; one that Java lacks is refused alone.
TEST_F(Jni, HandsJavaTheNativesThatItDeclaresAndNoOthers) {
    std::vector<std::string> warnings;
    engine::observeWarnings([&](const std::string& warning) { warnings.push_back(warning); });
    Natives::registerAll(jvm.env());
    EXPECT_THAT(warnings, testing::IsEmpty());
    {
        // The V claims that parseInt returns nothing, whereas Java's returns an int, so this entry
        // is refused. The table counts only while this object lives, hence the scope.
        const Natives undeclared("java/lang/Integer", {{"parseInt", "(Ljava/lang/String;)V", parseNothing}});
        Natives::registerAll(jvm.env());
    }
    Natives::registerAll(jvm.env());
    // The observer refers to the local list, so it is removed before the list goes.
    engine::observeWarnings(nullptr);
    EXPECT_THAT(warnings, testing::ElementsAre("cannot hand Java the native java/lang/Integer.parseInt"));
    EXPECT_FALSE(jvm.env()->ExceptionCheck());
    // Java's own method still answers; parseNothing would have given 0.
    EXPECT_EQ(kInteger.call<int>("parseInt", "7").value, 7);
}

TEST(JniWithoutJava, FindsNothing) {
    // Another test in the same process may already have started Java.
    if (vm()) GTEST_SKIP() << "needs a process of its own";
    EXPECT_FALSE(kInteger.call<int>("parseInt", "1").found);
}

}  // namespace
