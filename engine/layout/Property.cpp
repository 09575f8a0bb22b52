/*
 * Turns attribute text into typed values, strictly: a reading uses the whole text or ends in
 * reject(), which throws. The compound readings build on the simple ones, with numbers() wrapping
 * each word in a Property of its own, so an error quotes the bad word and not the whole attribute.
 */
#include "engine/layout/Property.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr const char* kBlanks = " \t\r\n";

// Succeeds only if the number takes up all of the text, so "12px", " 12" and an empty text fail,
// as does a value out of range.
template <class Number, class... Format>
bool parseWhole(std::string_view text, Number& number, Format... format) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, format...);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

std::vector<std::string> Property::words() const {
    return split(' ');
}

std::vector<std::string> Property::split(char separator) const {
    std::vector<std::string> pieces;
    for (std::size_t begin = 0, end = 0; begin < m_text.size(); begin = end + 1) {
        end = std::min(m_text.find(separator, begin), m_text.size());
        const std::size_t first = m_text.find_first_not_of(kBlanks, begin);
        // For a blank piece, `first` is at or past `end`, or npos, and the piece is dropped: "a,
        // ,b" gives "a" and "b".
        if (first < end) pieces.push_back(m_text.substr(first, m_text.find_last_not_of(kBlanks, end - 1) + 1 - first));
    }
    return pieces;
}

bool Property::boolean() const {
    return choice({"false", "true"}) == 1;
}

float Property::number() const {
    float number = 0;
    if (!parseWhole(m_text, number)) reject("a number");
    return number;
}

int Property::integer() const {
    int number = 0;
    if (!parseWhole(m_text, number)) reject("a whole number");
    return number;
}

std::vector<float> Property::numbers() const {
    std::vector<float> numbers;
    for (std::string& word : words()) numbers.push_back(Property(std::move(word)).number());
    return numbers;
}

Vec2 Property::vec2() const {
    const std::vector<float> parts = numbers();
    if (parts.empty() || parts.size() > 2) reject("one or two numbers");
    // With a single number, front and back are the same element, so "0.5" gives {0.5, 0.5}.
    return {parts.front(), parts.back()};
}

Size Property::size() const {
    const Vec2 extent = vec2();
    return {extent.x, extent.y};
}

Color Property::color() const {
    // Six digits get an opaque alpha: "#ff8000" becomes "#ff8000ff", read as 255, 128, 0, 255.
    const std::string digits = m_text.size() == 7 ? m_text + "ff" : m_text;
    std::uint32_t rgba = 0;
    if (digits.size() != 9 || digits[0] != '#' || !parseWhole(digits.substr(1), rgba, 16)) reject("a colour, #rrggbb");
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Vec2 Property::place() const {
    if (m_text.find_first_of("0123456789") != std::string::npos) return vec2();
    const int cell =
        choice({"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    // The names run row by row from the bottom left: "top" has index 7, so column 1 and row 2,
    // which gives {0.5, 1}.
    const int column = cell % 3, row = cell / 3;
    return Vec2{static_cast<float>(column), static_cast<float>(row)} / 2;
}

int Property::choice(std::initializer_list<std::string_view> names) const {
    const auto found = std::find(names.begin(), names.end(), m_text);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    std::string expected = "one of";
    for (const std::string_view name : names) expected.append(" ").append(name);
    reject(expected);
}

void Property::reject(const std::string& expected) const {
    throw LayoutError("\"" + m_text + "\" is not " + expected);
}

}  // namespace engine
