// Ends the process on a broken invariant; never for outside input, which gets an error instead.
#pragma once

#include <string>

namespace Assert {

// Writes "file:line" to the console and the log.
void print_context(const char* file, int line);

// Reports the place and the message, then aborts. With arguments the message is a printf format.
[[noreturn]] void Fatal(const char* file, int line, const std::string& message);
[[noreturn]] void Fatal(const char* file, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Names the quantity that failed a check, ahead of the fatal report.
void PrintValue(const char* name, long long value);

}  // namespace Assert

// VQ_FATAL("text"), VQ_FATAL("format %d", n) or VQ_FATAL(aString).
#define VQ_FATAL(...) ::Assert::Fatal(__FILE__, __LINE__, __VA_ARGS__)

// Dies with the message unless the condition holds, in every build type.
#define VQ_CHECK(condition, ...) ((condition) ? void() : VQ_FATAL(__VA_ARGS__))
