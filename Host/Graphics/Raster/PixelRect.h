#pragma once

#include <algorithm>
#include <cmath>

#include "Host/Base/Geometry.h"

namespace host {

/// Whole pixels, with y pointing down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PixelRect Between(int left, int top, int right, int bottom) {
        return {left, top, right - left, bottom - top};
    }
    /// Each edge goes to the nearest pixel boundary, so rectangles that touch keep touching.
    static PixelRect Nearest(const Rect& rect) {
        return Between(Round(rect.min.x), Round(rect.min.y), Round(rect.max.x), Round(rect.max.y));
    }
    static PixelRect Around(const Rect& rect) {
        return Between(Floor(rect.min.x), Floor(rect.min.y), -Floor(-rect.max.x), -Floor(-rect.max.y));
    }
    /// Safe for any value: what is far outside every window is pulled in.
    static int Floor(float value) {
        constexpr float Far = 1e6f;
        return static_cast<int>(std::floor(value > Far ? Far : value > -Far ? value : -Far));
    }
    /// Exact halves are common, so the turning point lies beside them, where float noise can't flip the result.
    static int Round(float value) { return Floor(value + 0.51f); }

    bool operator==(const PixelRect&) const = default;
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    Vec2 Position() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool Covers(const PixelRect& other) const {
        return x <= other.x && y <= other.y && Right() >= other.Right() && Bottom() >= other.Bottom();
    }
    PixelRect Intersection(const PixelRect& other) const {
        return Between(std::max(x, other.x), std::max(y, other.y), std::min(Right(), other.Right()),
                       std::min(Bottom(), other.Bottom()));
    }
};

}  // namespace host
