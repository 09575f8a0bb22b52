// Filled shapes with hard edges, chiefly for stencils.
#pragma once

#include "engine/graphics/Quad.h"

namespace engine {

class ShapeNode : public Node {
public:
    // The polygon must be convex.
    void addPolygon(std::vector<Vec2> points, Color color = kWhite);
    void addRoundedRect(const Rect& rect, float radius, Color color = kWhite);
    void clear();

    // `radius` makes the node a rounded rectangle of its own size.
    bool setProperty(std::string_view name, const Property& value) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void onResized() override;

private:
    struct Polygon {
        std::vector<Vec2> points;
        Color color;
    };

    std::vector<Polygon> m_polygons;
    std::optional<float> m_ownRadius;
};

}  // namespace engine
