#pragma once

#include "Host/Base/Geometry.h"

namespace host {

class SceneObject;

/// What an object asks of a layout group along one axis. A negative value means no opinion.
struct SizeWish {
    float min = -1;
    float preferred = -1;
    float flexible = -1;
};

/// A component that knows how large its object wants to be. Widths are settled before heights are asked for.
class LayoutSource {
public:
    virtual SizeWish WishedSize(Axis axis) const = 0;
    /// Among the sources on one object, the highest priority that has an opinion counts.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

/// Layout groups and size fitters do their work at the end of a frame in which something they depend on changed.
namespace Layout {

/// The object's wishes changed. Cheap when no layout cares.
void MarkDirty(SceneObject& object);
/// Does all outstanding layout now, for code that needs the resulting sizes at once.
void Flush();

/// The joint wish of the running sources on the object.
SizeWish WishOf(const SceneObject& object, Axis axis);
/// On one axis, anchors the object to its parent's left or top edge, `start` away from it, and gives it that size.
void Place(SceneObject& object, Axis axis, float start, float size);

}  // namespace Layout
}  // namespace host
