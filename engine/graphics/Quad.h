// What the renderer draws: four textured, tinted corners.
#pragma once

#include <array>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class Blend { Normal, Additive };

struct Vertex {
    float x, y, z, w;  // in world space; w is 1 unless there is perspective
    Vec2 texCoord;
    Color color;  // premultiplied
};

struct Quad {
    // Top left, bottom left, top right, bottom right.
    using Corners = std::array<Vec2, 4>;

    static Corners cornersOf(const Rect& rect);

    Quad(const DrawState& state, const Corners& corners, const TextureRegion& region, Blend blend = Blend::Normal);
    Quad(const DrawState& state, const Rect& rect, const TextureRegion& region, Blend blend = Blend::Normal)
        : Quad(state, cornersOf(rect), region, blend) {}

    unsigned texture;
    std::array<Vertex, 4> vertices;
};

}  // namespace engine
