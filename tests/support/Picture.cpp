/*
 * Copies the framebuffer into memory once, so that later questions about colours and the saved PNG
 * need no GL context. Rows are stored from the top, as PNG wants them, while at() counts from the
 * bottom like GL.
 */
#include "tests/support/Picture.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include <GLES2/gl2.h>
#include <png.h>

namespace test {

bool Pixel::isNear(Pixel other, int tolerance) const {
    // The bytes are promoted to int before the subtraction, so 2 - 5 gives -3 and not 253.
    return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance &&
           std::abs(b - other.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& out, Pixel pixel) {
    // The plus makes each byte an int; otherwise it would print as a character.
    return out << "rgb(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ")";
}

Picture Picture::capture(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    Picture picture;
    picture.m_width = width;
    picture.m_height = height;
    picture.m_pixels.resize(rgba.size() / 4);
    Pixel* target = picture.m_pixels.data();
    // GL delivers the bottom row first, so reading starts with the last one. The alpha byte is
    // skipped.
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* source = &rgba[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x, source += 4) *target++ = {source[0], source[1], source[2]};
    }
    return picture;
}

Pixel Picture::at(int x, int y) const {
    if (x < 0 || x >= m_width || y < 0 || y >= m_height) throw std::out_of_range("a point outside the picture");
    // With a height of 10 and a width of 4, y = 0 is stored row 9, which starts at index 36.
    return m_pixels[static_cast<std::size_t>(m_height - 1 - y) * m_width + x];
}

int Picture::count(Pixel colour, int tolerance) const {
    return static_cast<int>(
        std::count_if(m_pixels.begin(), m_pixels.end(), [&](Pixel pixel) { return pixel.isNear(colour, tolerance); }));
}

void Picture::savePng(const std::filesystem::path& file) const {
    // libpng reads the pixels as bare RGB bytes, so padding in Pixel would shift the colours.
    static_assert(sizeof(Pixel) == 3);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = m_width;
    image.height = m_height;
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A row stride of 0 lets libpng work it out from the width, for rows without gaps.
    if (!png_image_write_to_file(&image, file.c_str(), 0, m_pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
    }
}

}  // namespace test
