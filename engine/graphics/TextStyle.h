// How a label's text is laid out and painted. Lengths are points.
#pragma once

#include <string>
#include <tuple>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// How much of a line's spare room lies to its left.
constexpr float alignedShare(TextAlign align) {
    return static_cast<int>(align) / 2.0f;
}

struct TextStyle {
    std::string font = "Lato";
    float fontSize = 14;
    TextAlign align = TextAlign::Center;
    float lineSpacing = 1;  // a factor
    float letterSpacing = 0;

    // The rest is for TrueType text only.
    int weight = 400;
    Color fill = kWhite;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    Vec2 shadowOffset;
    Color shadowColor{0, 0, 0, 0};

    // For comparing styles.
    auto fields() const {
        return std::tie(font, fontSize, align, lineSpacing, letterSpacing, weight, fill, outlineWidth, outlineColor,
                        shadowOffset, shadowColor);
    }
};

}  // namespace engine
