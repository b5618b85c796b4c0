/*
 * Switches a slot between its add button and a picture preview, and cuts the preview down to a
 * centred square thumbnail.
 */
#include "MainGame/Screens/Feedback/CellFeedbackImg.h"

#include <algorithm>
#include <cmath>

#include "Host/Graphics/RawImage.h"
#include "Host/Template/Templates.h"
#include "MainGame/UI/Widgets/BtnBase.h"

namespace sumlace {
namespace {

constexpr float ThumbnailSide = 400;

}  // namespace

HOST_COMPONENT(CellFeedbackImg);

void CellFeedbackImg::Bind(host::Binder& bind) {
    bind("BtnAddImg", BtnAddImg);
    bind("BtnDelete", BtnDelete);
    bind("ImgAddImgIcon", _imgAddImgIcon);
    bind("ImgPreview", _imgPreview);
}

void CellFeedbackImg::SetPreviewState(bool state) {
    _isPreview = state;
    // A filled slot takes no further picture until the preview is removed.
    BtnAddImg->SetInteractable(!state);
    _imgAddImgIcon->SetActive(!state);
    BtnDelete->SetActive(state);
    _imgPreview->SetActive(state);
}

void CellFeedbackImg::SetPreviewImgBySprite(const host::Sprite& sprite) {
    const host::Vec2 size = sprite.Size();
    const float side = std::min(size.x, size.y);
    // The shorter side is brought down to 400: 1600 x 800 becomes 800 x 400, while 300 x 200 keeps
    // its size.
    const auto shrunk = [side](float length) { return std::lround(length * std::min(1.f, ThumbnailSide / side)); };
    _imgPreview->SetTexture(sprite.Rasterize(static_cast<int>(shrunk(size.x)), static_cast<int>(shrunk(size.y))));

    // The longer side loses equal parts at both ends: for 1600 x 800 the margin is 0.25 across and
    // 0 down, so the middle half shows undistorted.
    const host::Vec2 margin{(1 - side / size.x) / 2, (1 - side / size.y) / 2};
    _imgPreview->SetUvRect({margin, host::Vec2{1, 1} - margin});
    SetPreviewState(true);
}

void CellFeedbackImg::SetPreviewImgByTexture(const host::Texture& texture) {
    SetPreviewImgBySprite(host::Sprite::FromTexture(texture));
}

}  // namespace sumlace
