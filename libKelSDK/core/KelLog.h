// The levelled, printf-style log of the SDK and the game. It may be written from any thread.
#pragma once

enum KEL_LOG_LEVEL { KEL_LOG_INFO = 0, KEL_LOG_WARNING = 1, KEL_LOG_ERROR = 2 };

// Writes one line, cut at 16,383 characters: errors to standard error, information and warnings to standard output.
// Returns the length of the uncut text.
[[gnu::format(printf, 2, 3)]] int KelLog(int level, const char* fmt, ...);
[[gnu::format(printf, 1, 2)]] int KelLog(const char* fmt, ...);

// Hands every line to `fn`, on the logging thread, in place of the standard streams. Null ends that.
void KelRedirectLog(void (*fn)(int level, const char* text));

// Records whether the application wants a log. Lines are written either way.
void KelLogEnable(bool enable);
