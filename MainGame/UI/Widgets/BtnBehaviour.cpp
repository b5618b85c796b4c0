/*
 * Adds press feedback, a looping pulse and rewarded videos to the plain button. Load only stores
 * the attributes, Bind uses them to decide which parts must exist, and Awake writes the title, so
 * they have to run in that order. Press and pulse both scale ImgBtnAnimation, so a press pauses
 * the pulse and the release resumes it. A video binding ties a click handler to the loaded event,
 * which starts or ends the pulse.
 */
#include "MainGame/UI/Widgets/BtnBehaviour.h"

#include <utility>

#include "Host/Runtime/EventBus.h"
#include "Host/Template/Templates.h"
#include "Host/Tween/Tweens.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Ads/VynSdk/Data/AdType.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Data/Language/GLanguageKey.h"
#include "MainGame/UI/Toast/ToastManager.h"

namespace sumlace {

HOST_COMPONENT(BtnBehaviour);

namespace {

constexpr float PressedScale = 0.8f;
constexpr float PressSeconds = 0.2f;
constexpr float BreathScale = 1.1f;

}  // namespace

void BtnBehaviour::Load(host::Attributes& attributes) {
    Button::Load(attributes);
    attributes.Read("clickAnimation", _clickAnimation);
    attributes.Read("animationTime", _animationTime);
    attributes.Read("loopDelay", _loopDelay);
    _titleKey = attributes.Get<std::string>("key");
    _titleText = attributes.Get<std::string>("text");
    if (const auto icon = attributes.Get<std::string>("icon")) {
        _iconSprite = host::Sprite::TryLoad(*icon);
        if (!_iconSprite) attributes.FailValue("icon");
    }
}

void BtnBehaviour::Bind(host::Binder& bind) {
    Button::Bind(bind);
    bind("ImgBtnAnimation", ImgBtnAnimation);
    bind.Optional("ImgBtnBg", ImgBtnBg);
    bind.Optional("ImgBtnInteractable", ImgBtnInteractable);
    bind.Optional("TextTitle", TextTitle);
    // With a title in the attributes the part is no longer optional, because Awake uses the handle
    // untested.
    if (_titleKey || _titleText) bind("TextTitle", TextTitle);
}

void BtnBehaviour::BindIcon(host::Binder& bind, std::string_view name, host::Handle<ImgCommon>& icon) {
    bind.Optional(name, icon);
    // Without an `icon` attribute the image keeps the sprite and the active state it has.
    if (!_iconSprite) return;
    bind(name, icon);
    icon->SetSprite(_iconSprite);
    icon->SetActive(true);
}

void BtnBehaviour::Awake() {
    Button::Awake();
    if (_titleText) TextTitle->RefreshTextContent(*_titleText);
    // Comes second, so a `key` wins over a `text` when both are given.
    if (_titleKey) TextTitle->RefreshLocalizationText(*_titleKey);
}

void BtnBehaviour::OnPointerDown(const host::PointerEvent& event) {
    Button::OnPointerDown(event);
    // _isPressed stays false when the press isn't animated, and OnPointerUp then leaves the scale
    // alone.
    if (!IsInteractable() || !IsEnabled() || !_clickAnimation) return;
    _isPressed = true;
    _seqBreath.Pause();
    _pressTween.Kill();
    _pressTween = host::Tweens::Scale(*ImgBtnAnimation, PressedScale, PressSeconds);
}

void BtnBehaviour::OnPointerUp(const host::PointerEvent& event) {
    Button::OnPointerUp(event);
    // A button that was switched off while it was held must not stay small.
    if (!std::exchange(_isPressed, false)) return;
    _pressTween.Kill();
    // The pulse waits for the end of this tween, or both would set the scale at once.
    _pressTween =
        host::Tweens::Scale(*ImgBtnAnimation, 1, PressSeconds).OnComplete([breath = _seqBreath] { breath.Play(); });
}

void BtnBehaviour::Animated() {
    // A paused pulse is resumed; building another would leave two sequences scaling the same part.
    if (_seqBreath.IsActive()) return _seqBreath.Play();

    const auto setScale = [this](float scale) { ImgBtnAnimation->SetScale(scale); };
    const host::Sequence breath(this);
    // Each step swells and shrinks back in two loops of a quarter of _animationTime, so two steps
    // take the whole of it. By default that is 1 second of pulsing, then a rest of 1.5.
    for (int step = 0; step < 2; ++step) {
        breath.Append(host::Tweens::Value(this, 1, BreathScale, _animationTime / 4, setScale)
                          .SetEase(host::Ease::InOutQuad)
                          .SetLoops(2, host::LoopType::Yoyo));
    }
    _seqBreath = breath.AppendInterval(_loopDelay).SetLoops(host::Tween::Forever);
}

void BtnBehaviour::StopAdAnimation(bool isComplete) {
    if (!isComplete) return _seqBreath.Pause();
    // Must come before Kill, while the pulse still counts as active. A held button is skipped, as
    // its release brings the scale back to 1.
    if (_seqBreath.IsActive() && !_isPressed) ImgBtnAnimation->SetScale(1);
    _seqBreath.Kill();
}

void BtnBehaviour::AddRewardedVideoListener(RewardedVideoType type, std::function<void(bool)> callBack,
                                            bool haveAdAnimal) {
    // Bound twice, one click would otherwise ask for two videos.
    if (_video) RemoveRewardedVideoListener();
    // The handler's id is kept so that removal takes off this handler alone and leaves others on
    // OnClick. _video must be set before OnVideoLoaded runs below, which returns at once without
    // it.
    _video = {type, std::move(callBack), haveAdAnimal, OnClick.Add(this, &BtnBehaviour::ShowRewardedVideo)};
    host::EventBus::Register(this, &BtnBehaviour::OnVideoLoaded);
    // A video may have been loaded before the registration, so the state is checked once by hand.
    OnVideoLoaded({});
}

void BtnBehaviour::RemoveRewardedVideoListener() {
    host::EventBus::Unregister(this, &BtnBehaviour::OnVideoLoaded);
    if (_video) OnClick.Remove(_video->clickHandler);
    _video.reset();
    // Runs even without a binding, so it also ends a pulse that was started through Animated
    // directly.
    StopAdAnimation(/*isComplete=*/true);
}

void BtnBehaviour::OnVideoLoaded(const GEvent_Ad_Rewarded_Video_Loaded&) {
    // A binding that doesn't pulse leaves alone a pulse started by other code.
    if (!_video || !_video->pulses) return;
    if (AdManager::Instance().RewardedVideoLoaded()) {
        Animated();
    } else {
        StopAdAnimation(/*isComplete=*/true);
    }
}

void BtnBehaviour::ShowRewardedVideo() {
    AdManager& ads = AdManager::Instance();
    // Without a video the player gets a toast and the miss is reported, but callBack isn't called.
    if (!ads.RewardedVideoLoaded()) {
        ToastManager::Instance().ShowToast(GLanguageKey::toast_no_ad);
        ads.ReportShowAdLimitedByClient(AdType::RewardedVideo::MainRewarded, AdShowLimitation::ADNotReady,
                                        host::EnumName(_video->type));
        return;
    }
    ads.ShowRewardVideo(_video->type, this, [this](bool rewarded) {
        // Copied, because the callback may remove the binding.
        if (const auto callBack = _video ? _video->callBack : nullptr) callBack(rewarded);
    });
}

}  // namespace sumlace
