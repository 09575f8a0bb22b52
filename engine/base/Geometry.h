// Points, sizes, rectangles and transforms of the plane. The y axis points up.
#pragma once

namespace engine {

constexpr float kPi = 3.14159265358979f;

constexpr float radians(float degrees) {
    return degrees * kPi / 180;
}

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(Vec2 o) const { return !(*this == o); }

    // The product axis by axis.
    constexpr Vec2 scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const;
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

// Exactly `from` at 0 and exactly `to` at 1.
template <class T>
constexpr T lerp(T from, T to, float t) {
    return from == to ? from : from * (1 - t) + to * t;
}

struct Size {
    float width = 0, height = 0;

    constexpr Size operator*(float k) const { return {width * k, height * k}; }
    constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(Size o) const { return !(*this == o); }
    constexpr Vec2 extent() const { return {width, height}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }
    static constexpr Rect between(Vec2 low, Vec2 high) { return {low, {high.x - low.x, high.y - low.y}}; }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr float area() const { return size.width * size.height; }

    // Edges count as inside, here and in intersects().
    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    constexpr bool intersects(const Rect& o) const {
        return left() <= o.right() && o.left() <= right() && bottom() <= o.top() && o.bottom() <= top();
    }
    // An empty rectangle when the two do not meet.
    Rect intersection(const Rect& o) const;
    Rect united(const Rect& o) const;
    // As united(), but a rectangle without area adds nothing, since nothing drawn in it shows.
    Rect joined(const Rect& o) const { return o.area() <= 0 ? *this : area() <= 0 ? o : united(o); }
};

// Takes (x, y, 1) to (x', y', w), which stands for the point (x' / w, y' / w). The last row is (0, 0, 1) unless there
// is perspective.
struct Transform {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    // What a column-major 4 x 4 matrix does to the plane z = 0.
    static Transform fromMatrix4(const float* matrix);
    static Transform translation(Vec2 offset);
    static Transform scaling(Vec2 factors, Vec2 pivot = {});

    // `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    bool operator==(const Transform& o) const;
    Transform inverse() const;
    Vec2 apply(Vec2 point) const;
    // The smallest rectangle around the image of `rect`.
    Rect apply(const Rect& rect) const;
};

}  // namespace engine
