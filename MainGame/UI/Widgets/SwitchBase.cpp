/*
 * Keeps an on/off state and shows it by the knob's place and the tints of knob and track. A click
 * passes through CheckIfCanSwitch, if set, to Flip, which raises OnSwitchValueChange; SetOn and
 * InitData don't. Each of these ends in RefreshUI, which replaces the running change and raises
 * SwitchUIChangedExpand.
 */
#include "MainGame/UI/Widgets/SwitchBase.h"

#include "Host/Controls/Button.h"
#include "Host/Template/Templates.h"
#include "Host/Tween/Tweens.h"

namespace sumlace {

HOST_COMPONENT(SwitchBase);

void SwitchBase::Load(host::Attributes& attributes) {
    attributes.Read("on", _on);
    attributes.Read("animTime", AnimTime);
    attributes.Read("offPosition", OffPosition);
    attributes.Read("onPosition", OnPosition);
    attributes.Read("offColor", BgOffColor);
    attributes.Read("onColor", BgOnColor);
    attributes.Read("knobOffColor", IconOffColor);
    attributes.Read("knobOnColor", IconOnColor);
}

void SwitchBase::Bind(host::Binder& bind) {
    bind("BtnBg", BtnBg);
    bind("SelectedIcon", SelectedIcon);
}

void SwitchBase::Awake() {
    if (auto* button = Object().Get<host::Button>()) button->OnClick.Add(this, &SwitchBase::OnClick);
    RefreshUI(0);
}

void SwitchBase::SetOn(bool on) {
    _on = on;
    RefreshUI(AnimTime);
}

void SwitchBase::InitData(bool on) {
    _on = on;
    RefreshUI(0);
}

void SwitchBase::OnClick() {
    if (!CheckIfCanSwitch) return Flip();
    // Holds a handle and not a bare pointer, since the switch may be gone by the time the answer
    // comes.
    CheckIfCanSwitch(!_on, [self = host::Handle<SwitchBase>(this)](bool allowed) {
        if (allowed && self) self->Flip();
    });
}

void SwitchBase::Flip() {
    SetOn(!_on);
    OnSwitchValueChange(_on);
}

float SwitchBase::KnobX(bool on) const {
    const host::SceneObject& knob = SelectedIcon->Object();
    const float freeTrack = Object().Size().x - knob.Size().x;
    // Subtracting the knob's own left edge makes the result independent of its pivot. With a track
    // of 100 from -50 and a knob of 40 from -20, 60 are free, and the default places are -30 and
    // 30.
    return knob.Parent()->LocalRect().min.x + freeTrack * (on ? OnPosition : OffPosition) - knob.LocalRect().min.x;
}

void SwitchBase::RefreshUI(float duration) {
    // Otherwise the old change would go on pulling the same parts.
    _change.Kill();
    const host::Sequence change(this);
    // The enabled parts all start at 0 and so run together.
    if (BaseAnimation.IconBasePositionChange) {
        change.Insert(0, host::Tweens::LocalMove(SelectedIcon->Object(), host::Horizontal, KnobX(_on), duration));
    }
    if (BaseAnimation.IconBaseColorChange) {
        change.Insert(0, host::Tweens::Tint(*SelectedIcon, _on ? IconOnColor : IconOffColor, duration));
    }
    if (BaseAnimation.BgBaseColorChange) {
        change.Insert(0, host::Tweens::Tint(*BtnBg, _on ? BgOnColor : BgOffColor, duration));
    }
    _change = change;
    // Puts the end state in place now, before the signal is raised.
    if (duration <= 0) change.Complete();
    SwitchUIChangedExpand(_on, KnobX(false), KnobX(true), duration);
}

}  // namespace sumlace
