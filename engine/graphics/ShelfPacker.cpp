/*
 * Splits the height into shelves and each shelf's width into slots, both kept as ordered spans. A
 * shelf's start is the key that links the two maps, and giving back its last slot frees its height
 * for shelves of other sizes.
 */
#include "engine/graphics/ShelfPacker.h"

namespace engine {
namespace {

constexpr int kShelfStep = 8;

}  // namespace

std::optional<PixelRect> ShelfPacker::take(int width, int height) {
    // Otherwise a new shelf would be opened below and stay empty, with no slot whose return could
    // remove it.
    if (width > m_width) return std::nullopt;
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    // A height of 20 makes a shelf of 24 and accepts existing ones up to 32, before a new one is
    // opened.
    if (const auto area = takeFromShelf(width, height, shelfHeight + shelfHeight / 3)) return area;
    if (const auto y = findGap(m_shelves, shelfHeight, m_height)) m_shelves[*y] = shelfHeight;
    if (const auto area = takeFromShelf(width, height, shelfHeight)) return area;
    return takeFromShelf(width, height, m_height);
}

void ShelfPacker::giveBack(PixelRect area) {
    Spans& slots = m_slots[area.y];
    slots.erase(area.x);
    if (!slots.empty()) return;
    m_slots.erase(area.y);
    m_shelves.erase(area.y);
}

// First fit, relying on the map's order: with 0 to 10 and 30 to 50 taken, a length of 15 goes to
// 10.
std::optional<int> ShelfPacker::findGap(const Spans& taken, int length, int end) {
    int free = 0;
    for (const auto& [start, used] : taken) {
        if (start - free >= length) return free;
        free = start + used;
    }
    return end - free >= length ? std::optional(free) : std::nullopt;
}

std::optional<PixelRect> ShelfPacker::takeFromShelf(int width, int height, int tallestShelf) {
    for (const auto& [y, shelfHeight] : m_shelves) {
        if (shelfHeight < height || shelfHeight > tallestShelf) continue;
        if (const auto x = findGap(m_slots[y], width, m_width)) {
            m_slots[y][*x] = width;
            return PixelRect{*x, y, width, height};
        }
    }
    return std::nullopt;
}

}  // namespace engine
