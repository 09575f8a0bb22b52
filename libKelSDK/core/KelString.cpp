/*
 * Formats, edits, splits and escapes strings with no state shared between calls. Number and time
 * texts go through FormatStr and so share its length limit. UriDecode restores whatever UriEncode
 * wrote, since a percent sign in the input is itself escaped.
 */
#include "libKelSDK/core/KelString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Unlike std::isalnum, deaf to the locale.
bool IsAsciiAlphanumeric(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 255;
}

}  // namespace

std::string FormatStr(const char* fmt, ...) {
    char text[kKelMaxFormattedLength + 1];
    va_list args;
    va_start(args, fmt);
    const int length = std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    // Only a negative length is a failure. A length beyond the buffer means the text was cut, and
    // vsnprintf has still terminated it.
    return length < 0 ? "" : text;
}

std::string ConvertToStr(int n) {
    return FormatStr("%d", n);
}

// For example, 200000 seconds hold 2 whole days; the remainders give 7 hours, 33 minutes and 20
// seconds, so the result is "2d 07:33:20".
std::string SecondsToString(int seconds) {
    const int s = std::max(seconds, 0);
    const int hours = s % kDay / kHour;
    const int minutes = s % kHour / kMinute;
    if (s < kDay) return FormatStr("%02d:%02d:%02d", hours, minutes, s % kMinute);
    return FormatStr("%dd %02d:%02d:%02d", s / kDay, hours, minutes, s % kMinute);
}

const char* LocalizedStr(const char* text) {
    return text;
}

bool ReplaceStr(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

void ReplaceStrAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) return;
    // Resumes behind the inserted text: replacing "a" by "aa" in "aaa" matches at 0, 2 and 4 and
    // stops with six letters.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::vector<std::string> SplitStr(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // With no separator left, find gives npos and min turns it into the end of the text.
        // "a,,b," yields "a", an empty piece and "b".
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string UriEncode(const std::string& text) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string encoded;
    // The unsigned type keeps both digit indexes within 0 to 15 for bytes above 127; byte 233
    // becomes "%E9".
    for (const unsigned char c : text) {
        if (IsAsciiAlphanumeric(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += {'%', kDigits[c / 16], kDigits[c % 16]};
        }
    }
    return encoded;
}

std::string UriDecode(const std::string& text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // A percent sign with fewer than two characters after it is copied as it stands, so "%4"
        // stays "%4". A plus sign is also kept and not read as a space.
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(16 * HexDigitValue(text[i + 1]) + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}
