// Pixels in main memory.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Leaves what a vector grows by as it was, for memory that is written in full at once.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnfilledAllocator<U>;
    };

    UnfilledAllocator() = default;
    template <class U>
    UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}

    template <class U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

// The top row comes first. Alpha is premultiplied, except in what is read from or written to a PNG.
struct Bitmap {
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});
    // Keeps its memory.
    void reset(int newWidth, int newHeight, Pixel fill = {});

    static std::optional<Bitmap> decodePng(const std::string& bytes);
    bool savePng(const std::string& path) const;
    // The form in which the build stores art: a little larger than a PNG, and much quicker to read.
    std::string pack() const;
    // False for damaged bytes, which leave it empty.
    bool unpack(const std::string& bytes);

    Pixel* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }

    // `area` must lie inside.
    Bitmap cut(PixelRect area) const;
    // Grows by one pixel all round, the edges repeated, so that filtering never reaches a neighbour in the atlas.
    // In place, without new memory when its capacity allows. It must not be empty.
    void addBorder();
    void premultiply();
    void unpremultiply();

    int width = 0;
    int height = 0;
    // Growing by resize() leaves the new pixels unset, for whoever writes them all.
    std::vector<Pixel, UnfilledAllocator<Pixel>> pixels;
};

}  // namespace engine
