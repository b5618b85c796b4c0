#pragma once

namespace host {

/// Indexes a Vec2.
enum Axis { Horizontal, Vertical };

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr float& operator[](Axis axis) { return axis == Horizontal ? x : y; }
    constexpr float operator[](Axis axis) const { return axis == Horizontal ? x : y; }
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float Length() const;
};

/// y points up, so `min` is the lower left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }

    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
    /// The left or the top one.
    constexpr float Leading(Axis axis) const { return axis == Horizontal ? left : top; }
    constexpr float Total(Axis axis) const { return axis == Horizontal ? left + right : top + bottom; }
};

/// Takes points from one space to another: where the two unit axes and the origin land.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 translation, float degrees, Vec2 scale);

    constexpr bool operator==(const Affine&) const = default;
    constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A transform that flattens space has no inverse; its stand-in takes every point to the origin.
    Affine Inverse() const;
    /// The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
};

inline constexpr float RadiansPerDegree = 0.017453292519943295f;

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;  // exact at both ends
}

}  // namespace host
