/*
 * Holds a texture twice, as the handle that GetTexture returns and as the sprite of the shape that
 * Draw hands to the painter.
 */
#include "Host/Graphics/RawImage.h"

#include "Host/Graphics/Painter.h"
#include "Host/Runtime/Frame.h"
#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(RawImage);

void RawImage::SetTexture(Texture texture) {
    // Both must change together, and an equal texture keeps the sprite it already has.
    if (Frame::Change(_texture, texture)) _shape.sprite = Sprite::FromTexture(std::move(texture));
}

void RawImage::SetUvRect(Rect uv) {
    Frame::Change(_shape.uv, uv);
}

void RawImage::SetCornerRadius(float radius) {
    Frame::Change(_shape.radius, radius);
}

void RawImage::SetPreserveAspect(bool preserve) {
    Frame::Change(_preserveAspect, preserve);
}

void RawImage::Draw(Painter& painter) {
    // A shape without a sprite would be painted plain white, so no texture has to end here.
    if (!_texture || _shape.uv.IsEmpty()) return;
    const Rect rect = Object().LocalRect();
    painter.DrawShape(_shape, _preserveAspect ? _shape.FitInto(rect) : rect, GetColor());
}

void RawImage::Load(Attributes& attributes) {
    Graphic::Load(attributes);
    attributes.Read("radius", _shape.radius);
    attributes.Read("preserveAspect", _preserveAspect);
}

}  // namespace host
