/*
 * Keeps a list of convex polygons and draws each as white quads tinted with its colour. Once the
 * radius property is set, onResized() drops the whole list, polygons added by hand included, and
 * rebuilds it from the node's bounds.
 */
#include "engine/graphics/ShapeNode.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Renderer.h"
#include "engine/layout/Property.h"

namespace engine {
namespace {

constexpr int kStepsPerCorner = 12;

}  // namespace

void ShapeNode::addPolygon(std::vector<Vec2> points, Color color) {
    m_polygons.push_back({std::move(points), color});
    invalidate();
}

void ShapeNode::addRoundedRect(const Rect& rect, float radius, Color color) {
    // A 100 by 40 rectangle asked for radius 30 gets 20, so that opposite arcs meet instead of
    // crossing.
    radius = std::min({radius, rect.size.width / 2, rect.size.height / 2});
    const Vec2 reach = rect.size.center() - Vec2{radius, radius};
    // In the order in which the angle below grows, so that the four arcs join into one convex
    // outline.
    const Vec2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 center = rect.center() + reach.scaled(quadrants[corner]);
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const float angle = (corner + float(step) / kStepsPerCorner) * kPi / 2;
            points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    addPolygon(std::move(points), color);
}

void ShapeNode::clear() {
    if (!m_polygons.empty()) invalidate();
    m_polygons.clear();
}

bool ShapeNode::setProperty(std::string_view name, const Property& value) {
    if (name != "radius") return Node::setProperty(name, value);
    // Kept as asked and limited only on building, so a node that grows regains its full radius.
    m_ownRadius = value.number();
    onResized();
    return true;
}

void ShapeNode::onResized() {
    if (!m_ownRadius) return;
    clear();
    addRoundedRect(bounds(), *m_ownRadius);
}

void ShapeNode::draw(Renderer& renderer, const DrawState& state) {
    for (const auto& [points, color] : m_polygons) {
        // A fan around the first point, two triangles a quad.
        for (std::size_t i = 1; i + 1 < points.size(); i += 2) {
            // With five points, the second quad repeats the last one and its second triangle has
            // no area.
            const Quad::Corners corners{points[i], points[0], points[i + 1],
                                        points[std::min(i + 2, points.size() - 1)]};
            renderer.draw({{state.transform, state.color * color}, corners, renderer.white()});
        }
    }
}

}  // namespace engine
