#pragma once

#include "Host/Layout/Layout.h"
#include "Host/Scene/Component.h"

namespace host {

/// States its object's size wishes by hand, over those of a text or group on it, or takes it out of its parent's group.
class LayoutElement : public Component, public LayoutSource {
public:
    float Preferred(Axis axis) const { return _wishes[axis].preferred; }
    /// A negative value withdraws the wish.
    void SetMin(Axis axis, float size);
    void SetPreferred(Axis axis, float size);
    /// The object's weight when spare room is shared out.
    void SetFlexible(Axis axis, float weight);
    bool IsIgnored() const { return _ignored; }
    void SetIgnored(bool ignored);

    SizeWish WishedSize(Axis axis) const override { return _wishes[axis]; }
    int LayoutPriority() const override { return 1; }
    void Load(Attributes& attributes) override;

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void MarkDirty();

    SizeWish _wishes[2];
    bool _ignored = false;
};

}  // namespace host
