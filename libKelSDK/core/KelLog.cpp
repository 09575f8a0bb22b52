/*
 * Both forms of KelLog format through WriteLine, which sends the line to the redirect or a
 * standard stream, and then to the platform's own log in either case.
 */
#include "libKelSDK/core/KelLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

#include "libKelSDK/core/KelSDKUtil.h"
#include "libKelSDK/core/KelString.h"

namespace {

std::atomic<void (*)(int, const char*)> s_redirect{nullptr};
std::atomic<bool> s_enabled{true};

int WriteLine(int level, const char* fmt, va_list args) {
    // The extra byte holds the terminating zero.
    char text[kKelMaxFormattedLength + 1] = {};
    const int length = std::vsnprintf(text, sizeof text, fmt, args);
    // Loaded once, so that a redirect ended by another thread cannot turn null between the test
    // and the call.
    if (const auto redirect = s_redirect.load()) {
        redirect(level, text);
    } else if (level >= KEL_LOG_INFO && level <= KEL_LOG_ERROR) {
        // Levels outside the three known ones are not printed here, though a redirect does receive
        // them.
        std::fprintf(level == KEL_LOG_ERROR ? stderr : stdout, "%s\n", text);
    }
    KelSDKUtil::getInstance()->kelNsLog(text);
    return length;
}

}  // namespace

int KelLog(int level, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const int length = WriteLine(level, fmt, args);
    va_end(args);
    return length;
}

int KelLog(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const int length = WriteLine(KEL_LOG_INFO, fmt, args);
    va_end(args);
    return length;
}

void KelRedirectLog(void (*fn)(int level, const char* text)) {
    s_redirect = fn;
}

void KelLogEnable(bool enable) {
    s_enabled = enable;
}
