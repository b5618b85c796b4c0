#pragma once

#include <vector>

#include "Host/Base/Geometry.h"

namespace host {

class Graphic;

/// A running graphic with all that it inherits from the objects above it.
struct DrawItem {
    Graphic* graphic;
    Affine toScreen;
    Rect clip;    ///< In screen pixels; the whole screen when nothing clips.
    float alpha;  ///< Of the groups, without the graphic's own. Items with 0 are listed too: they can still be hit.
    bool blocksRaycasts;
    int sortingOrder;
};

/// Back to front. Drawing and hit-testing share this list, so they always agree. Valid until the scene changes.
std::vector<DrawItem> CollectDrawOrder();

}  // namespace host
