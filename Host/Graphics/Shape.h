#pragma once

#include "Host/Base/Enum.h"
#include "Host/Graphics/Sprite.h"

namespace host {

/// Bits of a corner mask.
enum Corner { TopLeftCorner = 1, TopRightCorner = 2, BottomLeftCorner = 4, BottomRightCorner = 8, AllCorners = 15 };

HOST_ENUM(FillMethod, None, Horizontal, Vertical, Radial360);
HOST_ENUM(FillOrigin, Top, Right, Bottom, Left);

/// Shows only a share of a shape. A linear fill grows from the left or the bottom unless the origin is the other end.
struct Fill {
    FillMethod method = FillMethod::None;
    FillOrigin origin = FillOrigin::Top;
    bool clockwise = true;
    float amount = 1;

    bool operator==(const Fill&) const = default;
};

/// What goes into a rectangle: a sprite or else plain white, cut to an outline.
struct Shape {
    Sprite sprite;
    bool sliced = true;
    /// The part of the sprite that is shown, in fractions from its lower left.
    Rect uv{{0, 0}, {1, 1}};
    float radius = 0;
    int corners = AllCorners;
    /// Above 0, only a line of this width inside the edge is left.
    float outline = 0;
    Fill fill;

    bool operator==(const Shape&) const = default;
    /// The largest rectangle in the middle of `rect` that has the proportions of the sprite.
    Rect FitInto(const Rect& rect) const;
};

}  // namespace host
