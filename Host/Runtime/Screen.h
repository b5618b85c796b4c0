#pragma once

#include "Host/Base/Geometry.h"

/// The one logical screen: 1080 pixels wide whatever the window, with the origin at the lower left.
namespace host::Screen {

/// World space has its origin at the middle of the screen. A dragged tile floats one unit above the pointer, so the
/// unit is kept below half the smallest board cell: the tile then drops into the cell that the pointer is on.
inline constexpr float PixelsPerWorldUnit = 30;

Vec2 Size();
Rect SafeArea();
Vec2 ToWorld(Vec2 screenPoint);
Vec2 FromWorld(Vec2 worldPoint);

}  // namespace host::Screen
