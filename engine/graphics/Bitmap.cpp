/*
 * Holds pixels as one block of rows without gaps and converts them to and from PNG and an LZ4 form
 * with a small header. It also cuts out parts, adds borders and changes between straight and
 * premultiplied alpha. The row arithmetic and the codecs all rely on `pixels` holding exactly
 * width times height entries, so the three must change together.
 */
#include "engine/graphics/Bitmap.h"

#include <algorithm>
#include <cstring>

#include <lz4hc.h>
#include <png.h>

namespace engine {
namespace {

// A packed bitmap is this, then the pixels as one LZ4 block.
struct PackedHeader {
    std::uint16_t width, height;
};
constexpr int kLongestPackedSide = 4096;

int byteCount(const Bitmap& bitmap) {
    return static_cast<int>(bitmap.pixels.size() * sizeof(Bitmap::Pixel));
}

template <class Change>
void changeTranslucent(decltype(Bitmap::pixels)& pixels, Change change) {
    // Opaque pixels are skipped because both conversions would leave them as they are.
    for (Bitmap::Pixel *p = pixels.data(), *end = p + pixels.size(); p != end; ++p) {
        if (p->a != 255) *p = {change(p->r, p->a), change(p->g, p->a), change(p->b, p->a), p->a};
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) {
    reset(width, height, fill);
}

void Bitmap::reset(int newWidth, int newHeight, Pixel fill) {
    width = newWidth;
    height = newHeight;
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

std::optional<Bitmap> Bitmap::decodePng(const std::string& bytes) {
    png_image png{nullptr, PNG_IMAGE_VERSION};
    // This call fills in the width and height, which the bitmap below needs before any pixel is
    // decoded.
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    // The row stride of 0 means rows without gaps, which is how `pixels` is laid out.
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

bool Bitmap::savePng(const std::string& path) const {
    png_image png{nullptr, PNG_IMAGE_VERSION, png_uint_32(width), png_uint_32(height), PNG_FORMAT_RGBA};
    return !pixels.empty() && png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr);
}

bool Bitmap::unpack(const std::string& bytes) {
    PackedHeader header{};
    // Copies at most what there is, so `start` falls short of the header's size when the input
    // does.
    const std::size_t start = bytes.copy(reinterpret_cast<char*>(&header), sizeof header);
    if (start == sizeof header && std::max(header.width, header.height) <= kLongestPackedSide) {
        width = header.width;
        height = header.height;
        pixels.resize(static_cast<std::size_t>(width) * height);  // all written below, or emptied
        const int length = LZ4_decompress_safe(bytes.data() + start, reinterpret_cast<char*>(pixels.data()),
                                               static_cast<int>(bytes.size() - start), byteCount(*this));
        // LZ4 gives a negative number for a damaged block, and a smaller one for a block that
        // holds too few pixels. Either would leave unset pixels behind, so only an exact match
        // counts.
        if (length == byteCount(*this)) return true;
    }
    reset(0, 0);
    return false;
}

std::string Bitmap::pack() const {
    const PackedHeader header{static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height)};
    // The bound is the worst case for pixels that do not compress; the string is cut to the real
    // length afterwards.
    const int room = LZ4_compressBound(byteCount(*this));
    std::string bytes(sizeof header + room, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    const int length = LZ4_compress_HC(reinterpret_cast<const char*>(pixels.data()), bytes.data() + sizeof header,
                                       byteCount(*this), room, LZ4HC_CLEVEL_MIN);
    bytes.resize(sizeof header + length);
    return bytes;
}

Bitmap Bitmap::cut(PixelRect area) const {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(row(area.y + y) + area.x, area.width, part.row(y));
    return part;
}

void Bitmap::addBorder() {
    // The old width is still needed to find the unmoved rows, since row() goes by the new one from
    // here on.
    const int inner = width;
    pixels.resize(static_cast<std::size_t>(width + 2) * (height + 2));
    width += 2;
    height += 2;
    // From the last row up, each row moves to a later place, past what is yet to move.
    for (int y = height - 2; y > 0; --y) {
        const Pixel* from = pixels.data() + static_cast<std::size_t>(y - 1) * inner;
        Pixel* to = row(y);
        std::copy_backward(from, from + inner, to + 1 + inner);
        to[0] = to[1];
        to[inner + 1] = to[inner];
    }
    // The top and bottom come last, copied from rows whose sides are already filled, so the
    // corners repeat the corner pixels.
    std::copy_n(row(1), width, row(0));
    std::copy_n(row(height - 2), width, row(height - 1));
}

void Bitmap::premultiply() {
    // Adding 127 rounds to the nearest: 200 at alpha 128 is 25727 / 255, which gives 100.
    changeTranslucent(pixels, [](int value, int alpha) { return std::uint8_t((value * alpha + 127) / 255); });
}

void Bitmap::unpremultiply() {
    changeTranslucent(pixels, [](int value, int alpha) {
        // Low alpha loses precision: the 100 made from 200 at alpha 128 comes back as 25564 / 128,
        // which is 199. The limit of 255 is for colours greater than their alpha, which would
        // overflow a byte.
        return std::uint8_t(alpha == 0 ? 0 : std::min(255, (value * 255 + alpha / 2) / alpha));
    });
}

}  // namespace engine
