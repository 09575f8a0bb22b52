// Pixels read back from real drawing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace test {

// No alpha: what a screen shows has none.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0;

    bool isNear(Pixel other, int tolerance = 3) const;
    bool operator==(Pixel other) const { return isNear(other, 0); }
    bool operator!=(Pixel other) const { return !(*this == other); }
};

std::ostream& operator<<(std::ostream& out, Pixel pixel);

class Picture {
public:
    // Reads the current GL framebuffer.
    static Picture capture(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // From the bottom left corner, like the engine's coordinates.
    Pixel at(int x, int y) const;
    int count(Pixel colour, int tolerance = 3) const;
    bool operator==(const Picture& other) const { return m_width == other.m_width && m_pixels == other.m_pixels; }

    void savePng(const std::filesystem::path& file) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;  // the top row first
};

}  // namespace test
