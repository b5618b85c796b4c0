#pragma once

#include "Host/Base/Enum.h"
#include "Host/Base/Geometry.h"

namespace host {

/// Which of an object's two extents a layout setting applies to.
HOST_ENUM(Axes, None, Width, Height, Both);

constexpr bool Includes(Axes axes, Axis axis) {
    return axes == Axes::Both || axes == (axis == Horizontal ? Axes::Width : Axes::Height);
}

}  // namespace host
