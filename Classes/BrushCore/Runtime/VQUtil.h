// Small functions shared by the whole game: times, numbers and texts as the player sees them, and theme indexes.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "Classes/Tables/VQGameTypes.h"

// Time

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// Wall-clock milliseconds, cut to 32 bits.
int getCurrentTime();
int VQGetCurrentSeconds();
int VQGetServerTime();
// Seconds since midnight UTC, by the server's time.
int getTodayPassCount();
// "20240131", in UTC.
std::string GenerateDateStrByTime(std::time_t time);
// "01/31/2024 01:05 PM", in local time.
std::string GetDateTimeStr(std::time_t time);
// "59:59", "01:00:00" or "1D 01:01:01".
std::string SecondsToTimeString(int seconds);
int SecondsSinceLocalMidnight(std::time_t time);
// The number of local midnights between the two.
int GetLocalTimeDiffDay(std::time_t from, std::time_t to);

// Numbers

// "-1,234,567".
std::string NumberWithThousandSep(int64_t number);
// "999", "1.5K", "2M".
std::string NumberOnlyTopValue(int64_t number);
// "999", "1.5K", "2000K".
std::string NumberWithThousandValue(int64_t number);
// "1st", "12th", "1,003rd".
std::string NumberToRank(int64_t number);
// A basic game's score: "120", or under Vegas scoring "$120" and "-$52".
std::string ScoreToString(int64_t score, bool vegas);

// Texts

// Marks a literal as one to translate.
constexpr const char* STR(const char* text) {
    return text;
}
// Tracing that is compiled out.
inline void debugLog(const char* /*format*/, ...) {}

// Resolves \a, \b, \n, \r and \t; any other backslash stands for the character after it.
std::string ParseEscapeString(const std::string& text);
// Resolves \n only.
std::string StringFromTable(const std::string& text);
// Drops empty pieces.
std::vector<std::string> SplitString(const std::string& text, char separator);
// Up to the first dot.
std::string RemoveFileExt(const std::string& name);
bool CheckFileNameIgnoreExt(const std::string& a, const std::string& b);

// Translation

// The device's language as the string table names it: "En", "Chs", "Fr" and so on.
std::string GetCurrentLanguageCode();
// The text id of a layout's label, "TID_UI_PLAY NOW" for "Play now"; empty for a text without letters.
std::string GetStringTID(const std::string& labelText);
std::string GetTranslatedString(const std::string& language, const std::string& textId);
std::string GetTranslatedString(const std::string& language, const std::string& textId,
                                const std::map<std::string, std::string>& names);
// Replaces each <%name%> by its text, or by nothing when it has none.
std::string FillPlaceholders(const std::string& text, const std::map<std::string, std::string>& names);

// Themes

// 1 to 8, or 0 for a theme that is not a Vegas one.
int GetVegasIndexFromTheme(VQDeskSchemeType theme);
// The index is clamped to 0..8; 0 is VQ_DESK_SCHEME_INVALID.
VQDeskSchemeType GetThemeFromVegasIndex(int index);
