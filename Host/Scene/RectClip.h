#pragma once

#include "Host/Scene/Component.h"

namespace host {

/// Clips drawing and pointer hits of its object and all below it to the object's rectangle.
class RectClip : public Component {
public:
    RectClip() : Component(DrawRole::Clip) {}
};

}  // namespace host
