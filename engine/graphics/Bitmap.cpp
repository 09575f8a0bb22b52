#include "engine/graphics/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

template <class Change>
void changeTranslucent(std::vector<Bitmap::Pixel>& pixels, Change change) {
    for (Bitmap::Pixel *p = pixels.data(), *end = p + pixels.size(); p != end; ++p) {
        if (p->a != 255) *p = {change(p->r, p->a), change(p->g, p->a), change(p->b, p->a), p->a};
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::decodePng(const std::string& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(source ? IMG_LoadTyped_RW(source, 1, "PNG") : nullptr, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(bitmap.row(y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

bool Bitmap::savePng(const std::string& path) const {
    const int pitch = width * static_cast<int>(sizeof(Pixel));
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             pitch, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && !pixels.empty() && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Bitmap::contains(PixelRect area) const {
    return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 && area.width <= width - area.x &&
           area.height <= height - area.y;
}

Bitmap Bitmap::cut(PixelRect area) const {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(row(area.y + y) + area.x, area.width, part.row(y));
    return part;
}

Bitmap Bitmap::withBorder() const {
    Bitmap framed(width + 2, height + 2);
    for (int y = 0; y < framed.height; ++y) {
        const Pixel* from = row(std::clamp(y - 1, 0, height - 1));
        Pixel* to = framed.row(y);
        to[0] = from[0];
        std::copy_n(from, width, to + 1);
        to[width + 1] = from[width - 1];
    }
    return framed;
}

void Bitmap::premultiply() {
    changeTranslucent(pixels, [](int value, int alpha) { return std::uint8_t((value * alpha + 127) / 255); });
}

void Bitmap::unpremultiply() {
    changeTranslucent(pixels, [](int value, int alpha) {
        return std::uint8_t(alpha == 0 ? 0 : std::min(255, (value * 255 + alpha / 2) / alpha));
    });
}

}  // namespace engine
