// Colours to draw with and to expect, and small pictures made of them.
#pragma once

#include "engine/graphics/Image.h"
#include "tests/support/Picture.h"

namespace test {

constexpr engine::Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kClear{0, 0, 0, 0};

inline Pixel seen(engine::Color color) {
    return {color.r, color.g, color.b};
}

// A square of 30 points whose colour `colorAt` gives for each pixel, counted from the top left.
template <class ColorAt>
engine::Handle<engine::Image> paintedImage(ColorAt colorAt, engine::Insets insets = {}) {
    engine::Bitmap bitmap(30, 30);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const engine::Color color = colorAt(x, y);
            bitmap.row(y)[x] = {color.r, color.g, color.b, color.a};
        }
    }
    return engine::make<engine::Image>(bitmap, insets);
}

inline engine::Handle<engine::Image> plainImage(engine::Color color) {
    return paintedImage([&](int, int) { return color; });
}

}  // namespace test
