/*
 * Builds the perspective matrix of a card turned about a pivot, and intersects rectangles after
 * flipping negative sides.
 */
#include "Classes/BrushCore/Runtime/VQGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {

enum Axis { kX, kY };

void GenProjMatrix(VQMatrix4& matrix, Axis axis, engine::Vec2 pivot, float depth, float angle) {
    glm::mat4 turn(1);
    turn[axis][axis] = std::cos(angle);
    // Row 3 of the column feeds w. At depth 100 and 30 degrees, a point 50 from the pivot gets w =
    // 1 + 50 * 0.5 / 100 = 1.25 and is divided by it. `depth` must not be zero.
    turn[axis][3] = std::sin(angle) / depth;
    const glm::vec3 offset(pivot.x, pivot.y, 0);
    // The rightmost shift applies first: pivot to the origin, turn, then back, so the pivot itself
    // stays in place.
    const glm::mat4 product = glm::translate(glm::translate(glm::mat4(1), offset) * turn, -offset);
    std::copy_n(glm::value_ptr(product), matrix.size(), matrix.begin());
}

}  // namespace

void GenProjYMatrix(VQMatrix4& matrix, engine::Vec2 pivot, float depth, float angle) {
    GenProjMatrix(matrix, kY, pivot, depth, angle);
}

void GenProjXMatrix(VQMatrix4& matrix, engine::Vec2 pivot, float depth, float angle) {
    GenProjMatrix(matrix, kX, pivot, depth, angle);
}

engine::Rect RectStandardize(engine::Rect rect) {
    return {{std::min(rect.left(), rect.right()), std::min(rect.bottom(), rect.top())},
            {std::abs(rect.size.width), std::abs(rect.size.height)}};
}

// Negative sides do not count as empty, so this can run before RectStandardize.
bool RectIsEmpty(const engine::Rect& rect) {
    return rect.size.width == 0 || rect.size.height == 0;
}

engine::Rect RectIntersection(const engine::Rect& a, const engine::Rect& b) {
    if (RectIsEmpty(a)) return b;
    if (RectIsEmpty(b)) return a;
    const engine::Rect overlap = RectStandardize(a).intersection(RectStandardize(b));
    return RectIsEmpty(overlap) ? engine::Rect{} : overlap;
}
