// Formatting, replacing, splitting and percent-encoding of strings.
#pragma once

#include <string>
#include <vector>

// Formatted texts and log lines are cut at this many characters.
constexpr int kKelMaxFormattedLength = 16383;

[[gnu::format(printf, 1, 2)]] std::string FormatStr(const char* fmt, ...);
std::string ConvertToStr(int n);

// "01:02:05", or "1d 01:01:01" from a day on. A negative count reads as zero.
std::string SecondsToString(int seconds);

// The SDK's hook for translation. It has no string table of its own, so the text comes back as it is.
const char* LocalizedStr(const char* text);

// Replaces the first occurrence; false when there is none.
bool ReplaceStr(std::string& text, const std::string& from, const std::string& to);
// Replaces every occurrence, never looking again at what it put in.
void ReplaceStrAll(std::string& text, const std::string& from, const std::string& to);

// The pieces between separators. An empty text has none, and a separator at the end opens none.
std::vector<std::string> SplitStr(const std::string& text, char separator);

// Escapes every byte but ASCII letters and digits.
std::string UriEncode(const std::string& text);
std::string UriDecode(const std::string& text);
