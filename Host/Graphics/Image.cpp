/*
 * Keeps the settings of an image in one Shape and hands it to the painter with the rectangle and
 * the colour. The setters go through Frame::Change, which also reports whether the value was new.
 * Load writes most fields directly but uses the setters for the fill method and amount, which do
 * more than store.
 */
#include "Host/Graphics/Image.h"

#include "Host/Graphics/Painter.h"
#include "Host/Runtime/Frame.h"
#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(Image);

void Image::SetSprite(const Sprite& sprite) {
    Frame::Change(_shape.sprite, sprite);
}

void Image::SetNativeSize() {
    if (_shape.sprite) Object().SetSize(_shape.sprite.Size());
}

void Image::SetSliced(bool sliced) {
    Frame::Change(_shape.sliced, sliced);
}

void Image::SetPreserveAspect(bool preserve) {
    Frame::Change(_preserveAspect, preserve);
}

void Image::SetFillMethod(FillMethod method) {
    // A new method resets the origin, so SetFillOrigin has to come after it. Setting the same
    // method again keeps the chosen origin.
    if (!Frame::Change(_shape.fill.method, method)) return;
    _shape.fill.origin = method == FillMethod::Vertical ? FillOrigin::Bottom : FillOrigin::Top;
}

void Image::SetFillOrigin(FillOrigin origin) {
    Frame::Change(_shape.fill.origin, origin);
}

void Image::SetFillClockwise(bool clockwise) {
    Frame::Change(_shape.fill.clockwise, clockwise);
}

void Image::SetFillAmount(float amount) {
    // 1.5 becomes 1; negative amounts and NaN become 0, as neither is above 0.
    Frame::Change(_shape.fill.amount, amount > 0 ? std::min(amount, 1.0f) : 0);
}

void Image::SetCornerRadius(float radius) {
    Frame::Change(_shape.radius, radius);
}

void Image::SetCornerMask(int corners) {
    Frame::Change(_shape.corners, corners);
}

void Image::SetOutlineWidth(float width) {
    Frame::Change(_shape.outline, width);
}

void Image::Draw(Painter& painter) {
    const Rect rect = Object().LocalRect();
    painter.DrawShape(_shape, _preserveAspect ? _shape.FitInto(rect) : rect, GetColor());
}

void Image::Load(Attributes& attributes) {
    Graphic::Load(attributes);
    // An empty name means no sprite, but a name that can't be loaded is an error.
    if (const auto name = attributes.Get<std::string>("sprite"); name && !name->empty()) {
        _shape.sprite = Sprite::TryLoad(*name);
        if (!_shape.sprite) attributes.Node().Fail("the sprite \"" + *name + "\" is missing");
    }
    attributes.Read("sliced", _shape.sliced);
    attributes.Read("preserveAspect", _preserveAspect);
    attributes.Read("radius", _shape.radius);
    attributes.Read("corners", _shape.corners);
    attributes.Read("outline", _shape.outline);
    // Has to come before "fillOrigin" is read, since the setter would overwrite that origin.
    if (const auto method = attributes.Get<FillMethod>("fill")) SetFillMethod(*method);
    if (const auto amount = attributes.Get<float>("fillAmount")) SetFillAmount(*amount);
    attributes.Read("fillOrigin", _shape.fill.origin);
    attributes.Read("clockwise", _shape.fill.clockwise);
}

}  // namespace host
