/*
 * Redirects the log to a function that copies each line into lists shared by the whole process,
 * which a mutex guards because any thread may log.
 */
#include "tests/support/LogCapture.h"

#include <mutex>

#include "libKelSDK/core/KelLog.h"

namespace test {
namespace {

std::mutex s_mutex;
std::vector<std::string> s_lines;
std::vector<std::string> s_errors;

}  // namespace

LogCapture::LogCapture() {
    KelRedirectLog([](int level, const char* text) {
        const std::lock_guard lock(s_mutex);
        s_lines.emplace_back(text);
        // Errors stand in both lists.
        if (level == KEL_LOG_ERROR) s_errors.emplace_back(text);
    });
}

LogCapture::~LogCapture() {
    // The redirection ends before the lists are emptied, so that later lines do not wait there for
    // the next capture.
    KelRedirectLog(nullptr);
    const std::lock_guard lock(s_mutex);
    s_lines.clear();
    s_errors.clear();
}

std::vector<std::string> LogCapture::lines() const {
    const std::lock_guard lock(s_mutex);
    return s_lines;
}

std::vector<std::string> LogCapture::errors() const {
    const std::lock_guard lock(s_mutex);
    return s_errors;
}

}  // namespace test
