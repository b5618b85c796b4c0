#pragma once

#include "Host/Base/Enum.h"

namespace sumlace {

/// The layers of the UI, back to front.
HOST_ENUM(UILevel, AlwayBottom = -3, Bg, AnimationUnderPage, Panel, NavigationBar, PopUI, PopNavigationBar, Guide,
          Toast, LocalBanner, PointHolder, LocalAd, Forward, AlwayTop, CanvasPanel = 100);

constexpr int SortingBase(UILevel level) {
    return static_cast<int>(level) * 1000;
}

}  // namespace sumlace
