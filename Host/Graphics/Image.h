#pragma once

#include "Host/Graphics/Graphic.h"
#include "Host/Graphics/Shape.h"

namespace host {

/// A sprite tinted by the colour, or a rectangle of that colour when it has none.
class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return _shape.sprite; }
    void SetSprite(const Sprite& sprite);
    void SetTexture(Texture texture) { SetSprite(Sprite::FromTexture(std::move(texture))); }
    /// Gives the object the sprite's natural size.
    void SetNativeSize();

    /// A sprite that has slices is drawn nine-sliced unless this is turned off.
    void SetSliced(bool sliced);
    /// Fits the sprite into the middle of the rectangle without distorting it.
    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);

    FillMethod GetFillMethod() const { return _shape.fill.method; }
    /// A radial fill starts at the top and runs clockwise; a linear one starts at the left or the bottom.
    void SetFillMethod(FillMethod method);
    void SetFillOrigin(FillOrigin origin);
    void SetFillClockwise(bool clockwise);
    /// From 0 to 1.
    float FillAmount() const { return _shape.fill.amount; }
    void SetFillAmount(float amount);

    /// In canvas pixels. More than half the shorter side gives a pill or a circle.
    float CornerRadius() const { return _shape.radius; }
    void SetCornerRadius(float radius);
    /// Which corners are rounded: a sum of Corner bits.
    int CornerMask() const { return _shape.corners; }
    void SetCornerMask(int corners);
    /// Above 0, only a line of this width inside the edge is drawn.
    float OutlineWidth() const { return _shape.outline; }
    void SetOutlineWidth(float width);

    void Draw(Painter& painter) override;
    void Load(Attributes& attributes) override;

private:
    Shape _shape;
    bool _preserveAspect = false;
};

}  // namespace host
