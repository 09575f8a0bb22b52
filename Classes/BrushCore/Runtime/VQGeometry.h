// The perspective of a turning card, and rectangles whose sides may be negative.
#pragma once

#include <array>

#include "engine/base/Geometry.h"

// Column-major; engine::Transform::fromMatrix4 makes a node's projection of it.
using VQMatrix4 = std::array<float, 16>;

// A turn by `angle` radians through `pivot`, seen from `depth` away, that foreshortens y or x.
void GenProjYMatrix(VQMatrix4& matrix, engine::Vec2 pivot, float depth, float angle);
void GenProjXMatrix(VQMatrix4& matrix, engine::Vec2 pivot, float depth, float angle);

// The same area with sides that are not negative.
engine::Rect RectStandardize(engine::Rect rect);
bool RectIsEmpty(const engine::Rect& rect);
// An empty rectangle sets no bounds, so the other comes back as it is. Rectangles that only touch give the zero one.
engine::Rect RectIntersection(const engine::Rect& a, const engine::Rect& b);
