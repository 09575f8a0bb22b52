/*
 * Reports a failed check on both the console and the log, then ends the process.
 */
#include "Classes/BrushCore/Runtime/Assert.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "libKelSDK/core/KelLog.h"

namespace Assert {

void print_context(const char* file, int line) {
    std::fprintf(stderr, "%s:%d\n", file, line);
    KelLog("%s:%d", file, line);
}

void Fatal(const char* file, int line, const std::string& message) {
    print_context(file, line);
    std::fprintf(stderr, "Error: %s\n", message.c_str());
    KelLog(KEL_LOG_ERROR, "%s", message.c_str());
    // abort() need not write out buffered streams, so this comes first.
    std::fflush(nullptr);
    std::abort();
}

void Fatal(const char* file, int line, const char* format, ...) {
    char message[1024];
    va_list arguments;
    va_start(arguments, format);
    // Text beyond 1023 characters is cut off.
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    // The std::string selects the other overload; passing the array itself would call this
    // function again without end.
    Fatal(file, line, std::string(message));
}

void PrintValue(const char* name, long long value) {
    std::fprintf(stderr, "Assertion failed: %s:%lld\n", name, value);
}

}  // namespace Assert
