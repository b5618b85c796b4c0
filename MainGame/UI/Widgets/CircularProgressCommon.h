#pragma once

#include <functional>

#include "Host/Base/Handle.h"
#include "Host/Tween/Tween.h"
#include "MainGame/UI/Widgets/ImgCommon.h"

namespace sumlace {

/// Fills the image on its object like a clock face, with an optional child "Handle" riding on the end of the fill.
class CircularProgressCommon : public host::Component {
public:
    /// The arc that a full ring covers, in degrees clockwise from the top.
    float StartRadius = 0;
    float EndRaidus = 360;

    /// From 0 to 1. During an animation, still the value from before it.
    float Progress() const { return _progress; }
    void SetProgressImmediate(float progress);
    /// Takes `speed` seconds and replaces a running animation. With 0 it jumps and doesn't call back.
    void AddProgress(float addProgress, float speed, std::function<void(float)> callback = {});
    void ClearAnimation() { _progressAnimation.Kill(); }

    /// From a progress to the image's fill amount, and back.
    float ProgressConverter(float progress) const;
    float ConvertProgressBack(float fillAmount) const;
    /// From a progress to the handle's angle in radians.
    float RadiusConverter(float progress) const;

    void Load(host::Attributes& attributes) override;
    void Bind(host::Binder& bind) override;

protected:
    void Awake() override;

private:
    void Show(float progress);

    float _progress = 0;
    host::Handle<ImgCommon> _imgProgress;
    host::Handle<host::SceneObject> _handle;
    host::Tween _progressAnimation;
};

}  // namespace sumlace
