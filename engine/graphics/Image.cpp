/*
 * Passes lookups by name to the shared art library, and picks which of a picture's textures to
 * draw at a given scale.
 */
#include "engine/graphics/Image.h"

#include "engine/graphics/ArtLibrary.h"

namespace engine {
namespace {

// Enlarging by this much does not show.
constexpr float kUnseenEnlargement = 1.1f;

}  // namespace

Handle<Image> Image::named(const std::string& name) {
    return ArtLibrary::instance().find(name);
}

bool Image::exists(const std::string& name) {
    return ArtLibrary::instance().has(name);
}

void Image::define(const std::string& name, Handle<Image> image) {
    ArtLibrary::instance().define(name, std::move(image));
}

Image::Image(Size size, Insets insets, std::vector<Rendition> renditions)
    : m_size(size), m_insets(insets), m_renditions(std::move(renditions)) {}

Image::Image(Bitmap bitmap, Insets insets) : m_size{float(bitmap.width), float(bitmap.height)}, m_insets(insets) {
    // The size was taken before the bitmap is moved from. The loader copies its bitmap to the
    // canvas and keeps it, so it can run again.
    m_renditions.push_back({1, make<Texture>([bitmap = std::move(bitmap)](Bitmap& canvas) { canvas = bitmap; })});
}

Texture& Image::texture(float pixelsPerPoint) const {
    for (const Rendition& rendition : m_renditions) {
        // With densities 1 and 2, a scale of 1.05 takes the first, 1.5 the second, and 3 falls
        // through to the last.
        if (rendition.density * kUnseenEnlargement >= pixelsPerPoint) return *rendition.texture;
    }
    return *m_renditions.back().texture;
}

}  // namespace engine
