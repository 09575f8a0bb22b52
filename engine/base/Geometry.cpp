/*
 * Computes on rectangles by their edges and on transforms as 3 x 3 matrices that multiply column
 * vectors. Points go through apply(), which divides by w, and rectangles go through it corner by
 * corner.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::sqrt(lengthSquared());
}

Rect Rect::intersection(const Rect& o) const {
    // Rectangles apart would otherwise give a negative width or height. Those that only touch
    // pass, and give one without area.
    if (!intersects(o)) return {};
    return between({std::max(left(), o.left()), std::max(bottom(), o.bottom())},
                   {std::min(right(), o.right()), std::min(top(), o.top())});
}

Rect Rect::united(const Rect& o) const {
    return between({std::min(left(), o.left()), std::min(bottom(), o.bottom())},
                   {std::max(right(), o.right()), std::max(top(), o.top())});
}

Transform Transform::fromMatrix4(const float* c) {
    // Element (row, column) is c[4 * column + row]. With z = 0 the third column has no effect, and
    // the third row would only give the new z, so both are left out.
    return {{{c[0], c[4], c[12]}, {c[1], c[5], c[13]}, {c[3], c[7], c[15]}}};
}

Transform Transform::translation(Vec2 offset) {
    return {{{1, 0, offset.x}, {0, 1, offset.y}, {0, 0, 1}}};
}

Transform Transform::scaling(Vec2 factors, Vec2 pivot) {
    // Keeps the pivot in place: doubling about x = 10 gives an offset of -10, and 10 goes to 20 -
    // 10 = 10.
    const Vec2 offset = pivot - pivot.scaled(factors);
    return {{{factors.x, 0, offset.x}, {0, factors.y, offset.y}, {0, 0, 1}}};
}

Transform Transform::operator*(const Transform& inner) const {
    Transform product;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            product.m[row][column] =
                m[row][0] * inner.m[0][column] + m[row][1] * inner.m[1][column] + m[row][2] * inner.m[2][column];
        }
    }
    return product;
}

bool Transform::operator==(const Transform& o) const {
    for (int row = 0; row < 3; ++row) {
        if (!std::equal(m[row], m[row] + 3, o.m[row])) return false;
    }
    return true;
}

Transform Transform::inverse() const {
    const auto cofactor = [this](int row, int column) {
        // Counting round in threes puts the sign in: cofactor (0, 1) comes out as m[1][2] *
        // m[2][0] - m[1][0] * m[2][2], already negated.
        const int r1 = (row + 1) % 3, r2 = (row + 2) % 3, c1 = (column + 1) % 3, c2 = (column + 2) % 3;
        return m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1];
    };
    const float determinant = m[0][0] * cofactor(0, 0) + m[0][1] * cofactor(0, 1) + m[0][2] * cofactor(0, 2);
    // A node scaled to nothing contains no point: send them all far away.
    constexpr float kFarAway = -1e9f;
    if (determinant == 0) return {{{0, 0, kFarAway}, {0, 0, kFarAway}, {0, 0, 1}}};

    Transform result;
    for (int row = 0; row < 3; ++row) {
        // Row and column are swapped on purpose, since the inverse is the transposed cofactors
        // over the determinant.
        for (int column = 0; column < 3; ++column) result.m[row][column] = cofactor(column, row) / determinant;
    }
    return result;
}

Vec2 Transform::apply(Vec2 p) const {
    const float w = m[2][0] * p.x + m[2][1] * p.y + m[2][2];
    return Vec2{m[0][0] * p.x + m[0][1] * p.y + m[0][2], m[1][0] * p.x + m[1][1] * p.y + m[1][2]} / w;
}

Rect Transform::apply(const Rect& rect) const {
    // Starts from a real corner, as an empty rectangle would draw in the point (0, 0). All four
    // corners count, because after a rotation any of them may be outermost.
    Rect result{apply(rect.origin), {}};
    for (const Vec2 corner :
         {Vec2{rect.right(), rect.bottom()}, {rect.left(), rect.top()}, {rect.right(), rect.top()}}) {
        result = result.united({apply(corner), {}});
    }
    return result;
}

}  // namespace engine
