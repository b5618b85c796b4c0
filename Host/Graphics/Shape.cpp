/*
 * Fits by the smaller ratio: a 200 x 100 picture in a 100 x 100 rectangle becomes 100 x 50.
 */
#include "Host/Graphics/Shape.h"

#include <algorithm>

namespace host {

Rect Shape::FitInto(const Rect& rect) const {
    const Vec2 natural = sprite.Size() * uv.Size();
    // Without a sprite the size is 0, which must not be divided by.
    if (natural.x <= 0 || natural.y <= 0) return rect;
    const Vec2 half = natural * (std::min(rect.Width() / natural.x, rect.Height() / natural.y) / 2);
    return {rect.Center() - half, rect.Center() + half};
}

}  // namespace host
