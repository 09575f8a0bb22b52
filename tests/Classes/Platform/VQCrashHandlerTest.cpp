#include <csignal>
#include <functional>
#include <regex>
#include <sstream>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/Platform/VQCrashHandler.h"
#include "engine/jni/JavaClass.h"
#include "engine/jni/Jni.h"
#include "engine/platform/Files.h"
#include "tests/support/Command.h"
#include "tests/support/JavaFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/Text.h"

extern "C" JNIEXPORT void Java_com_quorvo_brushplay_GlenFair_setUpBreakpad(JNIEnv*, jclass, jstring);

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr engine::jni::JavaClass kActivity("com/quorvo/brushplay/GlenFair");
const fs::path kTools = CRASH_REPORTER_TOOLS;

std::string ReadFile(const fs::path& path) {
    return engine::Files::read(path).value_or("");
}

std::vector<fs::path> Minidumps(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".dmp") found.push_back(entry.path());
    }
    return found;
}

// A bug in native code: a JNI call through an environment that is not there. The string is never read.
void CallWithoutEnvironment() {
    Java_com_quorvo_brushplay_GlenFair_setUpBreakpad(nullptr, nullptr,
                                                     reinterpret_cast<jstring>(&CallWithoutEnvironment));
}

// Never returns into the test: its output goes to `folder`/output, and it ends by `crash` or by _exit.
[[noreturn]] void RunChild(const fs::path& folder, const std::function<void()>& crash) noexcept try {
    // Java's own report of the crash goes to the working folder.
    if (chdir(folder.c_str()) != 0) _exit(2);
    const int output = open("output", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    const test::Jvm jvm(folder / "data");
    crash();
    _exit(0);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    _exit(3);
}

// Starts the game's Java side on `folder`/data, as the desktop does, and runs `crash`, in a process of its own.
// Returns how that process ended. Call it while this process has no other thread.
int CrashInOwnProcess(const fs::path& folder, const std::function<void()>& crash) {
    fs::create_directory(folder / "data");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) RunChild(folder, crash);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// The human report of the package's reader, with the game's symbols made by the package's own tool.
std::string Stackwalk(const fs::path& minidump, const fs::path& library) {
    const test::TempDir symbols;
    const fs::path made = symbols.path() / "made.sym";
    const auto dumped = test::runCommand((kTools / "dump_syms").string() + " " + library.string() + " >" +
                                         made.string() + " 2>/dev/null");
    EXPECT_EQ(dumped.exitCode, 0) << dumped.output;
    // Its first line is "MODULE Linux x86_64 ID NAME"; the reader looks for NAME/ID/NAME.sym.
    std::istringstream heading(ReadFile(made));
    std::string word, id, name;
    heading >> word >> word >> word >> id >> name;
    const fs::path store = symbols.path() / "store" / name / id;
    fs::create_directories(store);
    fs::rename(made, store / (name + ".sym"));
    const auto walked = test::runCommand((kTools / "minidump_stackwalk").string() + " " + minidump.string() + " " +
                                         (symbols.path() / "store").string() + " 2>/dev/null");
    EXPECT_EQ(walked.exitCode, 0) << walked.output;
    return walked.output;
}

fs::path GameLibrary() {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&Java_com_quorvo_brushplay_GlenFair_setUpBreakpad), &info);
    return fs::canonical(info.dli_fname);
}

struct Crash {
    const char* name;
    std::function<void()> crash;
    const char* reason;  // as the reader gives it
    const char* frame;   // a frame of the crashing thread, as the reader names it with symbols
};

const Crash kCrashes[] = {
    {"a fault on the Java thread", CallWithoutEnvironment, "SIGSEGV /SEGV_MAPERR",
     "0  libsolitaire.so!engine::jni::toUtf8"},
    {"a fault on a thread of its own", [] { std::thread(CallWithoutEnvironment).join(); }, "SIGSEGV /SEGV_MAPERR",
     "0  libsolitaire.so!engine::jni::toUtf8"},
    {"a failed assertion", [] { VQ_CHECK(false, "a broken invariant"); }, "SIGABRT", "libsolitaire.so!Assert::Fatal"},
};

TEST(VQCrashHandler, EachCrashLeavesOneMinidumpThatTheReaderExplains) {
    if (!VQCrashHandler::kInstalls) GTEST_SKIP() << "the sanitizer reports crashes, and no handler is installed";
    for (const Crash& crash : kCrashes) {
        SCOPED_TRACE(crash.name);
        const test::TempDir folder;
        const int status = CrashInOwnProcess(folder.path(), crash.crash);
        // As without the handler: Java reports a fault of native code and aborts.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status << ReadFile(folder.path() / "output");

        const auto dumps = Minidumps(folder.path());
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_EQ(dumps[0].parent_path(), folder.path() / "data/crashes");
        const std::string output = ReadFile(folder.path() / "output");
        EXPECT_THAT(output, HasSubstr("Dump path: " + dumps[0].string() + "\n"));
        EXPECT_EQ(test::countOf(output, "Dump path: "), 1u) << "a second dump was tried";

        const std::string report = Stackwalk(dumps[0], GameLibrary());
        EXPECT_THAT(report, HasSubstr("Crash reason:  " + std::string(crash.reason)));
        EXPECT_TRUE(std::regex_search(report, std::regex("\nThread [0-9]+ \\(crashed\\)"))) << report;
        EXPECT_THAT(report, HasSubstr(crash.frame)) << report;
        EXPECT_THAT(report, HasSubstr("libsolitaire.so")) << report;
    }
}

TEST(VQCrashHandler, AFolderThatCannotBeWrittenLeavesTheProcessToEndAsBefore) {
    if (!VQCrashHandler::kInstalls) GTEST_SKIP() << "the sanitizer reports crashes, and no handler is installed";
    const test::TempDir folder;
    const int status = CrashInOwnProcess(folder.path(), [&] {
        kActivity.call("setUpBreakpad", (folder.path() / "output/crashes").string());  // below a file
        CallWithoutEnvironment();
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status;
    EXPECT_THAT(Minidumps(folder.path()), testing::IsEmpty());
}

// Java's compiled code reads through null and lets the fault raise the exception; the handler must not see it.
TEST(VQCrashHandler, JavasOwnFaultsWriteNoDumpAndTheGameGoesOn) {
    const test::Jvm jvm;
    JNIEnv* env = jvm.env();
    const std::string code = ReadFile(fs::path(TEST_CLASSES) / "NullChecks.class");
    const jclass checks =
        env->DefineClass("NullChecks", nullptr, reinterpret_cast<const jbyte*>(code.data()), code.size());
    ASSERT_TRUE(checks);
    constexpr int kReads = 200000;
    const jmethodID count = env->GetStaticMethodID(checks, "countCaught", "(I)I");
    EXPECT_EQ(env->CallStaticIntMethod(checks, count, kReads), kReads / 2);
    ASSERT_FALSE(env->ExceptionCheck());

    EXPECT_THAT(Minidumps(jvm.dataFolder()), testing::IsEmpty());
    EXPECT_TRUE(fs::is_directory(jvm.dataFolder() / "crashes"));
    EXPECT_EQ(kActivity.call<bool>("IsExistingUser").value, false);
}

}  // namespace
