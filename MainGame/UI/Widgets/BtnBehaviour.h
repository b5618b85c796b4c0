#pragma once

#include <functional>
#include <optional>

#include "Host/Base/Handle.h"
#include "Host/Controls/Button.h"
#include "Host/Scene/SceneObject.h"
#include "Host/Tween/Tween.h"
#include "MainGame/UI/Widgets/ImgCommon.h"
#include "MainGame/UI/Widgets/TextCommon.h"

namespace sumlace {

enum class RewardedVideoType;
struct GEvent_Ad_Rewarded_Video_Loaded;

/// A button that shrinks while pressed, can pulse to draw the eye, and can stand for a rewarded video.
/// Add handlers to `OnClick`; they play the click sound themselves.
class BtnBehaviour : public host::Button {
public:
    /// The part that is scaled. It holds all that is drawn, so the area that can be pressed keeps its size.
    host::Handle<host::SceneObject> ImgBtnAnimation;
    /// These are empty on a button without them.
    host::Handle<ImgCommon> ImgBtnBg;
    host::Handle<ImgCommon> ImgBtnInteractable;
    host::Handle<TextCommon> TextTitle;

    void Interactable(bool interactable) { SetInteractable(interactable); }
    void SetClickAnimation(bool animate) { _clickAnimation = animate; }

    /// Starts the pulse, which goes on until it is stopped.
    void Animated();
    /// Resumes a pulse that was paused.
    void StartAdAnimation() { _seqBreath.Play(); }
    /// Pauses the pulse, or with `isComplete` ends it.
    void StopAdAnimation(bool isComplete);

    /// A click now plays a video and reports to `callBack`, or says that none is ready. With `haveAdAnimal` the button
    /// pulses while one is.
    void AddRewardedVideoListener(RewardedVideoType type, std::function<void(bool)> callBack, bool haveAdAnimal);
    void RemoveRewardedVideoListener();

    void OnPointerDown(const host::PointerEvent& event) override;
    void OnPointerUp(const host::PointerEvent& event) override;

    void Load(host::Attributes& attributes) override;
    void Bind(host::Binder& bind) override;

protected:
    void Awake() override;
    /// Binds the optional image that the attribute `icon` is meant for, and gives it that sprite.
    void BindIcon(host::Binder& bind, std::string_view name, host::Handle<ImgCommon>& icon);

private:
    struct VideoBinding {
        RewardedVideoType type;
        std::function<void(bool)> callBack;
        bool pulses;
        host::Signal<>::Id clickHandler;
    };

    void OnVideoLoaded(const GEvent_Ad_Rewarded_Video_Loaded&);
    void ShowRewardedVideo();

    std::optional<VideoBinding> _video;
    bool _clickAnimation = true;
    bool _isPressed = false;
    float _animationTime = 1;
    float _loopDelay = 1.5f;
    host::Tween _seqBreath;
    host::Tween _pressTween;
    std::optional<std::string> _titleKey;
    std::optional<std::string> _titleText;
    host::Sprite _iconSprite;
};

}  // namespace sumlace
