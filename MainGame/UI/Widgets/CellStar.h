#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/ISlideItem.h"
#include "MainGame/UI/Widgets/ImgCommon.h"

namespace sumlace {

/// A star of the rating strip.
class CellStar : public ViewController, public ISlideItem {
public:
    host::Handle<ImgCommon> ImageStar;
    host::Sprite LightSprite = host::Sprite::Load("img_star_on");
    host::Sprite DarkSprite = host::Sprite::Load("img_star_off");
    /// The unlit star of the dark look: the light one would glare on a dark card as if it were lit.
    host::Sprite DarkThemeSprite = host::Sprite::Load("img_star_off_dark");

    bool IsLit() const { return _isLit; }
    void SetIsLit(bool isLit);

    bool IsTrigger() const override { return _isLit; }
    void TriggerOn() override { SetIsLit(true); }
    void TriggerOff() override { SetIsLit(false); }
    void InitTrigger() override { SetIsLit(false); }
    host::SceneObject& TriggerRect() const override { return Object(); }

    void Bind(host::Binder& bind) override;

private:
    bool _isLit = false;
};

}  // namespace sumlace
