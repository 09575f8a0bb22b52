// How a label's text is laid out and painted. Lengths are points.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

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
};

}  // namespace engine
