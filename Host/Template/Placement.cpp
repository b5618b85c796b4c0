/*
 * Turns an element's placement attributes into anchors, pivot, size and position of its object. A
 * named anchor gives the defaults, explicit attributes override them, and insets are then worked
 * into size and position before the object is changed.
 */
#include "Host/Template/Placement.h"

#include "Host/Scene/SceneObject.h"
#include "Host/Template/Attributes.h"

namespace host {
namespace {

// Each Rect holds the lower and upper anchor corner as fractions, with y growing upwards. An axis
// where the two differ is a stretched one.
constexpr std::pair<std::string_view, Rect> NamedAnchors[] = {
    {"center", {{.5f, .5f}, {.5f, .5f}}}, {"top", {{.5f, 1}, {.5f, 1}}},     {"bottom", {{.5f, 0}, {.5f, 0}}},
    {"left", {{0, .5f}, {0, .5f}}},       {"right", {{1, .5f}, {1, .5f}}},   {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},           {"fill-x", {{0, .5f}, {1, .5f}}},  {"fill-y", {{.5f, 0}, {.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},       {"fill-bottom", {{0, 0}, {1, 0}}}, {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
};

Rect ReadNamedAnchor(Attributes& attributes) {
    const std::string name = attributes.Get<std::string>("anchor").value_or("center");
    for (const auto& [known, anchors] : NamedAnchors) {
        if (known == name) return anchors;
    }
    attributes.FailValue("anchor");
}

}  // namespace

void ReadPlacement(Attributes& attributes, SceneObject& object) {
    Rect anchors = ReadNamedAnchor(attributes);
    // Taken before "anchors" can replace the rectangle, so the default pivot follows the named
    // anchor: (0, 1) for "top-left".
    const Vec2 pivot = attributes.Get<Vec2>("pivot").value_or(anchors.Center());
    if (std::vector<float> corners; attributes.Read("anchors", corners)) {
        if (corners.size() != 4) attributes.FailValue("anchors");
        anchors = {{corners[0], corners[1]}, {corners[2], corners[3]}};
    }

    // A stretched axis starts with a size of 0, a point axis with 100.
    Vec2 size{anchors.Width() > 0 ? 0.f : 100.f, anchors.Height() > 0 ? 0.f : 100.f};
    attributes.Read("size", size);
    attributes.Read("width", size.x);
    attributes.Read("height", size.y);
    Vec2 position = attributes.Get<Vec2>("pos").value_or(Vec2{});

    const Insets inset = attributes.Get<Insets>("inset").value_or(Insets{});
    const Vec2 low{inset.left, inset.bottom};
    const Vec2 both = low + Vec2{inset.right, inset.top};
    for (const Axis axis : {Horizontal, Vertical}) {
        // Insets count only on stretched axes. With "fill" and inset "10,20,30,40", `low` is (10,
        // 40) and `both` is (40, 60), so size becomes (-40, -60) and position (10 - 20, 40 - 30) =
        // (-10, 10).
        if (anchors.Size()[axis] <= 0) continue;
        size[axis] -= both[axis];
        position[axis] += low[axis] - both[axis] * pivot[axis];
    }

    object.SetAnchors(anchors.min, anchors.max);
    object.SetPivot(pivot);
    object.SetSizeDelta(size);
    object.SetAnchoredPosition(position);
    object.SetScale(attributes.Get<Vec2>("scale").value_or(Vec2{1, 1}));
    object.SetRotation(attributes.Get<float>("rotation").value_or(0));
}

}  // namespace host
