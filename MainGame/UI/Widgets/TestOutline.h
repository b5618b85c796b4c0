#pragma once

#include <algorithm>

#include "Host/Base/Color.h"
#include "Host/Base/Geometry.h"
#include "Host/Graphics/MeshEffect.h"

namespace sumlace {

/// Outlines the text on its object with copies around a circle, shaded from one colour below to another above.
class TestOutline : public host::MeshEffect {
public:
    host::Color EffectColor{0, 0, 0, 0.5f};
    host::Color GradualColor{0, 0, 0, 0.5f};
    /// x is the width of the outline; the length decides how many copies it takes to look closed.
    host::Vec2 EffectDistance{1, -1};
    bool UseGraphicAlpha = true;

    int RepeatRender() const { return _repeatRender; }
    void SetRepeatRender(int copies) { _repeatRender = std::clamp(copies, 1, 30); }

    void ModifyMesh(std::vector<host::GlyphQuad>& quads) override;
    void Load(host::Attributes& attributes) override;

private:
    host::Color Shade(float height, float glyphAlpha) const;

    int _repeatRender = 1;
};

}  // namespace sumlace
