/*
 * Crops the background again whenever its texture or its rectangle changes.
 */
#include "MainGame/Screens/Event/EventPicture.h"

#include <algorithm>

#include "Host/Scene/SceneObject.h"
#include "Host/Template/Templates.h"

namespace sumlace {
namespace {

constexpr float PictureAspect = 0.75f;

}  // namespace

HOST_COMPONENT(EventPicture);

void EventPicture::SetEventBgTexture(host::Texture texture) {
    SetTexture(std::move(texture));
    Crop();
}

void EventPicture::OnResized() {
    RawImage::OnResized();
    Crop();
}

void EventPicture::Crop() {
    const host::Vec2 size = Object().Size();
    // Without a height the division below has no meaning.
    if (size.x <= 0 || size.y <= 0) return;
    // A rectangle of 300 by 800 has room for 300 / 600 = 0.5 of the picture, so U runs from 0.25
    // to 0.75. The limit of 1 keeps a wider one from reaching past the picture's edges.
    const float width = std::min(size.x / (size.y * PictureAspect), 1.0f);
    SetUvRect({{(1 - width) / 2, 0}, {(1 + width) / 2, 1}});
}

}  // namespace sumlace
