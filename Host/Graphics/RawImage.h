#pragma once

#include "Host/Graphics/Graphic.h"
#include "Host/Graphics/Shape.h"

namespace host {

/// Shows a texture, and nothing while it has none.
class RawImage : public Graphic {
public:
    const Texture& GetTexture() const { return _texture; }
    void SetTexture(Texture texture);
    /// The part that is shown, in fractions of the texture from its lower left.
    Rect UvRect() const { return _shape.uv; }
    void SetUvRect(Rect uv);
    void SetCornerRadius(float radius);
    /// Fits the picture into the middle of the rectangle without distorting it.
    void SetPreserveAspect(bool preserve);

    void Draw(Painter& painter) override;
    void Load(Attributes& attributes) override;

private:
    Texture _texture;
    Shape _shape;
    bool _preserveAspect = false;
};

}  // namespace host
