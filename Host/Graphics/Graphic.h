#pragma once

#include "Host/Base/Color.h"
#include "Host/Scene/Component.h"

namespace host {

class Painter;

/// Base of the components that draw, and that the pointer can hit within their object's rectangle.
class Graphic : public Component {
public:
    Graphic() : Component(DrawRole::Graphic) {}

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Images stop the pointer unless told otherwise; texts and particles let it pass.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    /// Draws in the object's own space.
    virtual void Draw(Painter& painter) = 0;

    void Load(Attributes& attributes) override;

private:
    Color _color;
    bool _raycastTarget = true;
};

}  // namespace host
