#pragma once

#include <cmath>
#include <numbers>

namespace vantry {

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// A point or a displacement: origin bottom left, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }
    float distance(Vec2 other) const { return (*this - other).length(); }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// Exactly `from` at 0 and exactly `to` at 1.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An axis-aligned box whose edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map of the plane: where the two axes and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    /// The smallest box around the mapped box.
    Rect apply(const Rect& box) const;

    /// The factor by which areas grow; negative when the map mirrors.
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The way back. A map that flattens the plane has none, and gives one that leads far outside any box.
    Transform inverse() const;

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
    constexpr bool operator==(const Transform&) const = default;
};

}  // namespace vantry
