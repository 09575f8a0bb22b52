/*
 * Formats numbers for display and converts between Vegas themes and their indexes. The formatters
 * work on an unsigned magnitude and put the sign back at the end, so that digit counts and
 * remainders never see a minus. The theme conversions share one array, in which position is the
 * index.
 */
#include <algorithm>
#include <array>

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "libKelSDK/core/KelString.h"

namespace {

constexpr uint64_t kThousand = 1000;
constexpr uint64_t kMillion = 1000000;

// Order matters: an entry's position is its index in both directions, and the invalid scheme must
// stay at 0.
constexpr std::array kVegasThemes{
    VQ_DESK_SCHEME_INVALID, VQ_DESK_SCHEME_VEGAS,    VQ_DESK_SCHEME_PHARAOH,
    VQ_DESK_SCHEME_GARDEN,  VQ_DESK_SCHEME_CLASSIC,  VQ_DESK_SCHEME_FROZEN,
    VQ_DESK_SCHEME_CASINO,  VQ_DESK_SCHEME_UNDERSEA, VQ_DESK_SCHEME_LIBERTY,
};

// Unsigned, since the lowest int64 has no positive twin.
uint64_t Magnitude(int64_t number) {
    return number < 0 ? 0 - static_cast<uint64_t>(number) : number;
}

std::string Sign(int64_t number) {
    return number < 0 ? "-" : "";
}

std::string InUnits(int64_t number, uint64_t unit, const char* suffix) {
    const uint64_t magnitude = Magnitude(number);
    // Exact multiples drop the decimal: 2000 gives "2K", 1500 gives "1.5K", and 1040 rounds to
    // "1.0K".
    const std::string digits = magnitude % unit == 0 ? std::to_string(magnitude / unit)
                                                     : FormatStr("%.1f", static_cast<double>(magnitude) / unit);
    return Sign(number) + digits + suffix;
}

}  // namespace

std::string NumberWithThousandSep(int64_t number) {
    std::string digits = std::to_string(Magnitude(number));
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // gets one at 4, then at 1.
    for (int comma = static_cast<int>(digits.size()) - 3; comma > 0; comma -= 3) digits.insert(comma, ",");
    return Sign(number) + digits;
}

std::string NumberOnlyTopValue(int64_t number) {
    return Magnitude(number) < kMillion ? NumberWithThousandValue(number) : InUnits(number, kMillion, "M");
}

std::string NumberWithThousandValue(int64_t number) {
    return Magnitude(number) < kThousand ? std::to_string(number) : InUnits(number, kThousand, "K");
}

std::string ScoreToString(int64_t score, bool vegas) {
    std::string text = std::to_string(score);
    // The dollar sign goes after a minus: "-52" becomes "-$52".
    if (vegas) text.insert(score < 0 ? 1 : 0, "$");
    return text;
}

std::string NumberToRank(int64_t number) {
    if (number == 0) return "0";
    constexpr std::array kSuffixes{"th", "st", "nd", "rd"};
    const uint64_t units = Magnitude(number) % 10;
    // A tens digit of 1 forces "th": 12 and 112 do, while 22 takes "nd".
    const bool teen = Magnitude(number) / 10 % 10 == 1;
    return NumberWithThousandSep(number) + kSuffixes[teen || units >= kSuffixes.size() ? 0 : units];
}

int GetVegasIndexFromTheme(VQDeskSchemeType theme) {
    const auto found = std::find(kVegasThemes.begin(), kVegasThemes.end(), theme);
    return found == kVegasThemes.end() ? 0 : static_cast<int>(found - kVegasThemes.begin());
}

VQDeskSchemeType GetThemeFromVegasIndex(int index) {
    // The explicit int keeps a negative index negative, so it clamps to 0; size() alone is
    // unsigned.
    return kVegasThemes[std::clamp<int>(index, 0, kVegasThemes.size() - 1)];
}
