/*
 * Turns a progress into the fill amount of a radial image and the place of an optional handle.
 * Show only draws; _progress is the settled value, which a running tween changes only on
 * completion. Until then the fill amount alone tells what is on screen, so AddProgress converts it
 * back to find its starting point.
 */
#include "MainGame/UI/Widgets/CircularProgressCommon.h"

#include <algorithm>
#include <cmath>

#include "Host/Template/Templates.h"
#include "Host/Tween/Tweens.h"

namespace sumlace {

HOST_COMPONENT(CircularProgressCommon);

void CircularProgressCommon::Load(host::Attributes& attributes) {
    attributes.Read("progress", _progress);
    attributes.Read("startAngle", StartRadius);
    attributes.Read("endAngle", EndRaidus);
}

void CircularProgressCommon::Bind(host::Binder& bind) {
    bind(".", _imgProgress);
    bind.Optional("Handle", _handle);
}

void CircularProgressCommon::Awake() {
    _imgProgress->SetFillMethod(host::FillMethod::Radial360);
    Show(_progress);
}

void CircularProgressCommon::SetProgressImmediate(float progress) {
    _progress = progress;
    Show(progress);
}

void CircularProgressCommon::AddProgress(float addProgress, float speed, std::function<void(float)> callback) {
    // Counts from the settled value: if 0.2 plus 0.3 is interrupted by adding 0.1, the new target
    // is 0.3. More than a full ring is cut to 1.
    const float target = std::min(_progress + addProgress, 1.0f);
    // Comes before the jump below, or a running tween would go on drawing over it.
    ClearAnimation();
    if (speed == 0) return SetProgressImmediate(target);

    const float shown = ConvertProgressBack(_imgProgress->FillAmount());
    _progressAnimation = host::Tweens::Value(this, shown, target, speed, [this](float progress) { Show(progress); });
    _progressAnimation.OnComplete([this, target, callback = std::move(callback)] {
        _progress = target;
        // Emptied before the callback, which may start a new animation that must not be wiped.
        _progressAnimation = {};
        if (callback) callback(target);
    });
}

float CircularProgressCommon::ProgressConverter(float progress) const {
    // On an arc from 90 to 270 degrees, 0.25 lies at 135 degrees and fills 0.375 of the circle.
    return host::Lerp(StartRadius, EndRaidus, progress) / 360;
}

float CircularProgressCommon::ConvertProgressBack(float fillAmount) const {
    // An arc without length would divide by zero, so it counts as 0.
    return EndRaidus == StartRadius ? 0 : (fillAmount * 360 - StartRadius) / (EndRaidus - StartRadius);
}

float CircularProgressCommon::RadiusConverter(float progress) const {
    return ProgressConverter(progress) * 360 * host::RadiansPerDegree;
}

void CircularProgressCommon::Show(float progress) {
    _imgProgress->SetFillAmount(ProgressConverter(progress));
    if (!_handle) return;

    // A handle that is 4 wider than the ring's line runs exactly along it.
    const float radius = (Object().Size().y - _handle->Size().y) / 2 + 2;
    const float angle = RadiusConverter(progress);
    // Sine for x and cosine for y put angle 0 at the top.
    _handle->SetLocalPosition(Object().LocalRect().Center() + host::Vec2{std::sin(angle), std::cos(angle)} * radius);
}

}  // namespace sumlace
