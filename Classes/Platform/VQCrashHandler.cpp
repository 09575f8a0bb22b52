#include "Classes/Platform/VQCrashHandler.h"

#include <csignal>
#include <cstdio>
#include <mutex>

#include <client/linux/handler/exception_handler.h>

#include "libKelSDK/core/KelLog.h"

namespace {

using google_breakpad::ExceptionHandler;
using google_breakpad::MinidumpDescriptor;

constexpr int kNoServer = -1;  // the dump is written in this process
// The signals on which the handler writes a dump.
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS, SIGTRAP};

// Runs in the signal handler of the dying thread.
bool OnDumpWritten(const MinidumpDescriptor& descriptor, void* /*context*/, bool succeeded) {
    std::printf("Dump path: %s\n", descriptor.path());
    std::fflush(stdout);
    // One dump a crash: a fault goes on to Java, whose own report ends in abort(), which must not write another.
    if (succeeded) {
        struct sigaction byDefault = {};
        byDefault.sa_handler = SIG_DFL;
        for (const int signal : kFatalSignals) sigaction(signal, &byDefault, nullptr);
    }
    return succeeded;
}

}  // namespace

namespace VQCrashHandler {

void Install(const std::string& folder) {
    static std::mutex mutex;
    static ExceptionHandler* handler = nullptr;  // never freed: a crash at exit is reported too
    if (folder.empty()) {
        KelLog(KEL_LOG_WARNING, "No crash handler is installed: no folder was given");
        return;
    }
    if (!kInstalls) {
        KelLog(KEL_LOG_WARNING, "No crash handler is installed: the sanitizer reports crashes");
        return;
    }
    const std::lock_guard lock(mutex);
    const MinidumpDescriptor descriptor(folder);
    if (handler) {
        handler->set_minidump_descriptor(descriptor);
    } else {
        handler = new ExceptionHandler(descriptor, nullptr, OnDumpWritten, nullptr, true, kNoServer);
    }
}

}  // namespace VQCrashHandler
