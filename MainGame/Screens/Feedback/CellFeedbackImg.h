#pragma once

#include <string>

#include "Host/Base/Handle.h"
#include "Host/Graphics/Sprite.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace host {
class RawImage;
}

namespace sumlace {

/// An attached picture of the feedback form or, without one, the slot that adds one.
class CellFeedbackImg : public ViewController {
public:
    host::Handle<BtnBase> BtnAddImg;
    host::Handle<BtnBase> BtnDelete;

    bool IsPreview() const { return _isPreview; }
    const std::string& ImgPath() const { return _imgPath; }
    void SetImgData(std::string path) { _imgPath = std::move(path); }

    void SetPreviewState(bool state);
    /// Shows the square in the middle of the picture, and keeps only a small copy of it.
    void SetPreviewImgBySprite(const host::Sprite& sprite);
    void SetPreviewImgByTexture(const host::Texture& texture);
    void DeletePreview() { SetPreviewState(false); }

    void Bind(host::Binder& bind) override;

private:
    void Awake() override { SetPreviewState(false); }

    bool _isPreview = false;
    std::string _imgPath;
    host::Handle<ImgCommon> _imgAddImgIcon;
    host::Handle<host::RawImage> _imgPreview;
};

}  // namespace sumlace
