#pragma once

#include "Host/Graphics/Graphic.h"

namespace host {

/// Stops the pointer within its object's rectangle and draws nothing.
class HitArea : public Graphic {
public:
    void Draw(Painter&) override {}
};

}  // namespace host
