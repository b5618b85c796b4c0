/*
 * Works out rectangle overlaps and unions, and transforms with their inverses and bounds.
 */
#include "Host/Base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

Vec2 Min(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 Max(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

float Vec2::Length() const {
    return std::hypot(x, y);
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that lie apart, such as 0 to 2 and 3 to 5, give 3 to 2, which IsEmpty reports.
    return {Max(min, other.min), Min(max, other.max)};
}

Rect Rect::Union(const Rect& other) const {
    return {Min(min, other.min), Max(max, other.max)};
}

Affine Affine::From(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, translation};
    const float cosine = std::cos(degrees * RadiansPerDegree);
    const float sine = std::sin(degrees * RadiansPerDegree);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, translation};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The old origin must land on zero. With a scale of 2 and an origin of 10 this gives -5, and
    // 12 goes back to 12 * 0.5 - 5 = 1.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    // A turned rectangle can have its extremes at any corner, so all four are needed.
    const Vec2 a = Apply(rect.min);
    const Vec2 b = Apply(rect.max);
    const Vec2 c = Apply({rect.min.x, rect.max.y});
    const Vec2 d = Apply({rect.max.x, rect.min.y});
    return {Min(Min(a, b), Min(c, d)), Max(Max(a, b), Max(c, d))};
}

}  // namespace host
