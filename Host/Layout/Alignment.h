#pragma once

#include "Host/Base/Enum.h"
#include "Host/Base/Geometry.h"

namespace host {

HOST_ENUM(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
          LowerRight);

/// The share of the spare room that goes before the content: to its left, or above it.
constexpr float LeadingShare(Alignment alignment, Axis axis) {
    const int index = static_cast<int>(alignment);
    return static_cast<float>(axis == Horizontal ? index % 3 : index / 3) / 2;
}

}  // namespace host
