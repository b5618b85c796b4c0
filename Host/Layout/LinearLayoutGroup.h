#pragma once

#include "Host/Layout/Axes.h"
#include "Host/Layout/LayoutGroup.h"

namespace host {

/// Lines its children up along one axis. They keep their own sizes unless the group controls or expands them, or
/// their LayoutElement says otherwise.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    /// Children get the size they wish for, as far as there is room. One without a wish keeps its own.
    void SetControl(Axes axes) { Change(_control, axes); }
    /// Along the line children share the spare room; across it they fill the group.
    void SetExpand(Axes axes) { Change(_expand, axes); }

    SizeWish WishedSize(Axis axis) const override;
    bool ListensTo(const SceneObject& child) const override;
    void Arrange(Axis axis) override;
    void Load(Attributes& attributes) override;

protected:
    LinearLayoutGroup(Axis direction, Alignment alignment) : LayoutGroup(alignment), _direction(direction) {}

private:
    bool Sizes(const SceneObject& child, Axis axis) const;
    SizeWish WishOf(const SceneObject& child, Axis axis) const;
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);

    Axis _direction;
    float _spacing = 0;
    Axes _control = Axes::None;
    Axes _expand = Axes::None;
};

}  // namespace host
