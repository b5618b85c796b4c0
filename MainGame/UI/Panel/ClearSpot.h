#pragma once

#include <vector>

#include "Host/Base/Geometry.h"

namespace sumlace {

class UIPanel;

/// Finds room for a widget that floats over a popup, such as the coin banner, where it covers nothing: neither the
/// popup's card nor what the panels beneath draw, their full-screen backgrounds aside.
namespace ClearSpot {

/// The free place for a widget of `size` that is nearest to lying just above the card's upper right corner, kept `gap`
/// away from all else and from the screen's edges; that place itself when the screen has no free one. `over` is what
/// lies over the game from outside it, such as a banner ad, which the widget is never put under.
host::Rect NearCard(const UIPanel& popup, const host::Rect& card, host::Vec2 size, float gap,
                    const std::vector<host::Rect>& over = {});

}  // namespace ClearSpot
}  // namespace sumlace
