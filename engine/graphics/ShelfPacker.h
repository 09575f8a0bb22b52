// Hands out and takes back rectangles of a square, in rows of similar height.
#pragma once

#include <map>
#include <optional>

#include "engine/graphics/Bitmap.h"

namespace engine {

class ShelfPacker {
public:
    explicit ShelfPacker(int side) : m_side(side) {}

    std::optional<PixelRect> take(int width, int height);
    // `area` must have come from take().
    void giveBack(PixelRect area);

private:
    // Stretches of a line that are in use: start to length.
    using Spans = std::map<int, int>;

    std::optional<int> findGap(const Spans& taken, int length) const;
    std::optional<PixelRect> takeFromShelf(int width, int height, int tallestShelf);

    int m_side;
    Spans m_shelves;
    std::map<int, Spans> m_slots;  // by the start of their shelf
};

}  // namespace engine
