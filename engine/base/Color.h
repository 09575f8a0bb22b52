// A colour with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    // Opaque white by default, which leaves the other colour unchanged in a product.
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    // Takes ints so that 260 becomes 255; narrowed first, it would wrap to 4. Alpha stays 255.
    static constexpr Color clamped(int r, int g, int b) { return {clamp(r), clamp(g), clamp(b)}; }

    constexpr bool operator==(Color o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(Color o) const { return !(*this == o); }

    // One colour seen through the other.
    constexpr Color operator*(Color o) const { return {mix(r, o.r), mix(g, o.g), mix(b, o.b), mix(a, o.a)}; }

private:
    static constexpr std::uint8_t clamp(int x) { return static_cast<std::uint8_t>(x < 0 ? 0 : x > 255 ? 255 : x); }
    // Adding 127 rounds to the nearest: 128 and 129 give 65, where plain division would give 64.
    static constexpr std::uint8_t mix(int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); }
};

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kBlack{0, 0, 0, 255};

}  // namespace engine
