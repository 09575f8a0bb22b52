// Hands out and takes back rectangles of a larger one, in rows of similar height.
#pragma once

#include <map>
#include <optional>

#include "engine/graphics/Bitmap.h"

namespace engine {

class ShelfPacker {
public:
    ShelfPacker(int width, int height) : m_width(width), m_height(height) {}

    std::optional<PixelRect> take(int width, int height);
    // `area` must have come from take().
    void giveBack(PixelRect area);

private:
    // Stretches of a line that are in use: start to length.
    using Spans = std::map<int, int>;

    static std::optional<int> findGap(const Spans& taken, int length, int end);
    std::optional<PixelRect> takeFromShelf(int width, int height, int tallestShelf);

    int m_width;
    int m_height;
    Spans m_shelves;
    std::map<int, Spans> m_slots;  // by the start of their shelf
};

}  // namespace engine
