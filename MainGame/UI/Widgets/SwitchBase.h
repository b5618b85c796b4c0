#pragma once

#include <functional>

#include "Host/Base/Handle.h"
#include "Host/Base/Signal.h"
#include "Host/Graphics/Image.h"
#include "Host/Tween/Tween.h"

namespace sumlace {

/// An on/off switch. The button on the same object flips it; without one it only shows a state.
class SwitchBase : public host::Component {
public:
    struct AnimatedParts {
        bool IconBasePositionChange = true;
        bool IconBaseColorChange = true;
        bool BgBaseColorChange = true;
    };

    host::Handle<host::Image> BtnBg;         ///< The track.
    host::Handle<host::Image> SelectedIcon;  ///< The knob.
    float AnimTime = 0.15f;
    AnimatedParts BaseAnimation;
    /// The knob's places, as fractions of the track that it leaves free.
    float OffPosition = 0;
    float OnPosition = 1;
    host::Color BgOffColor;
    host::Color BgOnColor;
    host::Color IconOffColor;
    host::Color IconOnColor;

    /// After the player has flipped the switch; changes by code don't raise it.
    host::Signal<bool> OnSwitchValueChange;
    /// With the state, the knob's local x when off and when on, and the duration, whenever a state is shown.
    host::Signal<bool, float, float, float> SwitchUIChangedExpand;
    /// When set, a click only flips the switch once this has answered true, which it may do later.
    std::function<void(bool target, std::function<void(bool)> answer)> CheckIfCanSwitch;

    bool On() const { return _on; }
    /// With animation.
    void SetOn(bool on);
    /// Without animation.
    void InitData(bool on);

    void Load(host::Attributes& attributes) override;
    void Bind(host::Binder& bind) override;

protected:
    void Awake() override;

private:
    void OnClick();
    void Flip();
    float KnobX(bool on) const;
    void RefreshUI(float duration);

    bool _on = false;
    host::Tween _change;
};

}  // namespace sumlace
