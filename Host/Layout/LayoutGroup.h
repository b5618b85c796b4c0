#pragma once

#include <vector>

#include "Host/Layout/Alignment.h"
#include "Host/Layout/Layout.h"
#include "Host/Layout/LayoutController.h"

namespace host {

/// Base of the groups, which place their object's active children and wish for the room that those need.
/// Between two changes a group leaves the children alone, so they can be tweened.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    Insets Padding() const { return _padding; }
    void SetPadding(Insets padding) { Change(_padding, padding); }
    Alignment ChildAlignment() const { return _alignment; }
    void SetChildAlignment(Alignment alignment) { Change(_alignment, alignment); }

    /// Whether a change in the wishes of this child matters to the group.
    virtual bool ListensTo(const SceneObject& /*child*/) const { return false; }

    void Load(Attributes& attributes) override;

protected:
    explicit LayoutGroup(Alignment alignment) : _alignment(alignment) {}

    void OnChildrenChanged() override { MarkDirty(); }

    std::vector<SceneObject*> Members() const;
    /// The group's extent within the padding.
    float InnerSize(Axis axis) const;
    /// Where content of that size begins, from the left or the top edge.
    float AlignedStart(Axis axis, float contentSize) const;

private:
    Insets _padding;
    Alignment _alignment;
};

}  // namespace host
