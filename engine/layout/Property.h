// The text of one layout attribute, read as whatever the node that receives it needs.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// The reader catches this and reports it with the layout's file and line.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each reading throws LayoutError when the text is of another form.
class Property {
public:
    explicit Property(std::string text) : m_text(std::move(text)) {}

    const std::string& text() const { return m_text; }
    std::vector<std::string> words() const;
    // The pieces between separators, trimmed; empty ones are dropped.
    std::vector<std::string> split(char separator) const;

    bool boolean() const;  // true, false
    float number() const;
    int integer() const;
    std::vector<float> numbers() const;
    Vec2 vec2() const;  // two numbers, or one for both
    Size size() const;
    Color color() const;  // #rrggbb or #rrggbbaa
    // A place in a rectangle as fractions of it: center, top, bottom-left and so on, or two numbers.
    Vec2 place() const;
    // The index of the text among `names`.
    int choice(std::initializer_list<std::string_view> names) const;

private:
    [[noreturn]] void reject(const std::string& expected) const;

    std::string m_text;
};

}  // namespace engine
