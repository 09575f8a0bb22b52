/*
 * Checks that adding a border makes a bitmap one pixel larger on every side, copies the nearest
 * edge pixel into the new ones and leaves the inside intact. Every pixel holds its own
 * coordinates, so a wrong source shows up directly.
 */
#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/graphics/Bitmap.h"

namespace test {
namespace {

using namespace engine;

// Each pixel tells where it came from.
Bitmap numbered(int width, int height) {
    // Coordinates are stored in bytes, so sides must not exceed 256.
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.row(y)[x] = {std::uint8_t(x), std::uint8_t(y), 7, 255};
    }
    return bitmap;
}

TEST(Bitmap, ABorderRepeatsTheEdgesAndKeepsTheInside) {
    for (const auto& [width, height, spare] :
         {std::tuple{1, 1, 0}, {5, 3, 0}, {3, 5, 0}, {40, 2, 1000}, {2, 40, 1000}}) {
        Bitmap bitmap = numbered(width, height);
        // With room for 1000 more, 40 by 2 can grow from 80 to 168 pixels without moving, so rows
        // must be shifted within the same memory.
        bitmap.pixels.reserve(bitmap.pixels.size() + spare);
        const Bitmap::Pixel* memory = bitmap.pixels.data();
        bitmap.addBorder();

        ASSERT_EQ(bitmap.width, width + 2);
        ASSERT_EQ(bitmap.height, height + 2);
        ASSERT_EQ(bitmap.pixels.size(), std::size_t(bitmap.width) * bitmap.height);
        if (spare > 0) {
            EXPECT_EQ(bitmap.pixels.data(), memory) << "grows in place";
        }
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const Bitmap::Pixel pixel = bitmap.row(y)[x];
                // For a width of 5, columns 0 to 6 come from 0, 0, 1, 2, 3, 4, 4.
                const int fromX = std::clamp(x - 1, 0, width - 1), fromY = std::clamp(y - 1, 0, height - 1);
                ASSERT_EQ(std::tuple(pixel.r, pixel.g, pixel.b, pixel.a), std::tuple(fromX, fromY, 7, 255))
                    << width << "x" << height << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace test
