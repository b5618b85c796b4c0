/*
 * Rounds an image's corners by a share of its width or by a pixel count, and again after each
 * resize, since the share depends on the width.
 */
#include "MainGame/UI/Widgets/RoundRectangleConverter.h"

#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(RoundRectangleConverter);

void RoundRectangleConverter::Load(host::Attributes& attributes) {
    Image::Load(attributes);
    attributes.Read("relativeRadius", _radius);
    attributes.Read("corners", _position);
    // A "pixel" value wins over "relativeRadius".
    _isRadius = !attributes.Read("pixel", _pixel);
}

void RoundRectangleConverter::Awake() {
    Image::Awake();
    RefreshRoundRectangle();
}

void RoundRectangleConverter::OnResized() {
    Image::OnResized();
    RefreshRoundRectangle();
}

void RoundRectangleConverter::RefreshRoundRectangle() {
    // A share of 0.25 at a width of 200 gives 50.
    SetCornerRadius(_isRadius ? _radius * Object().Size().x : static_cast<float>(_pixel));
    SetCornerMask(_position);
}

}  // namespace sumlace
