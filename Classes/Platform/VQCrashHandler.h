// Writes a minidump of the process into a folder that the Java side names, when native code faults or an assertion
// fails on any thread. The process then ends as it would have without it.
#pragma once

#include <string>

namespace VQCrashHandler {

// A sanitizer's own report is the crash report: under one, nothing is installed.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kInstalls = false;
#else
constexpr bool kInstalls = true;
#endif

// Installs the handler at once, for the rest of the process. A later call points the same handler at its folder; an
// empty folder installs nothing.
void Install(const std::string& folder);

}  // namespace VQCrashHandler
