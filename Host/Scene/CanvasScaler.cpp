#include "Host/Scene/CanvasScaler.h"

#include <cmath>

#include "Host/Runtime/Screen.h"
#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(CanvasScaler);

void CanvasScaler::SetReference(Vec2 resolution, float match) {
    _referenceResolution = resolution;
    _match = match;

    // A geometric mean, so that half the width and twice the height cancel out at a match of one half.
    const Vec2 screen = Screen::Size();
    const float scale = std::pow(screen.x / resolution.x, 1 - match) * std::pow(screen.y / resolution.y, match);
    Object().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Object().SetSizeDelta(screen / scale);
    Object().SetScale(scale);
}

void CanvasScaler::Load(Attributes& attributes) {
    attributes.Read("reference", _referenceResolution);
    attributes.Read("match", _match);
}

void CanvasScaler::Awake() {
    SetReference(_referenceResolution, _match);
}

}  // namespace host
