// A picture with a size in points, and a texture for each density at which it was rasterised.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

// The borders of a nine-slice picture, in points.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Image : public Object {
public:
    struct Rendition {
        float density;  // pixels a point
        Handle<Texture> texture;
    };

    // A picture of the built art, such as "kit/star.png". No pixels are read until it is drawn. A missing one is
    // reported, once, and gives null.
    static Handle<Image> named(const std::string& name);
    static bool exists(const std::string& name);
    // Makes a picture painted by code available under `name`.
    static void define(const std::string& name, Handle<Image> image);

    // `renditions` holds at least one, in rising density.
    Image(Size size, Insets insets, std::vector<Rendition> renditions);
    // One pixel a point.
    explicit Image(Bitmap bitmap, Insets insets = {});

    Size size() const { return m_size; }
    Insets insets() const { return m_insets; }
    // The smallest texture that looks sharp when a point covers that many pixels.
    Texture& texture(float pixelsPerPoint) const;

private:
    Size m_size;
    Insets m_insets;
    std::vector<Rendition> m_renditions;
};

}  // namespace engine
