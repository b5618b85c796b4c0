#include "Host/Layout/LinearLayoutGroup.h"

#include <algorithm>

#include "Host/Layout/ContentSizeFitter.h"
#include "Host/Layout/HorizontalLayoutGroup.h"
#include "Host/Layout/LayoutElement.h"
#include "Host/Layout/VerticalLayoutGroup.h"
#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(HorizontalLayoutGroup);
HOST_COMPONENT(VerticalLayoutGroup);

namespace {

bool IsStretched(const SceneObject& object, Axis axis) {
    return object.AnchorMin()[axis] != object.AnchorMax()[axis];
}

bool FitsItself(const SceneObject& object, Axis axis) {
    const auto* fitter = object.Get<ContentSizeFitter>();
    return fitter && fitter->IsEnabled() && Includes(fitter->Fit(), axis);
}

bool StatesWish(const SceneObject& object, Axis axis) {
    const auto* element = object.Get<LayoutElement>();
    if (!element || !element->IsEnabled()) return false;
    const SizeWish wish = element->WishedSize(axis);
    return wish.min >= 0 || wish.preferred >= 0 || wish.flexible >= 0;
}

SizeWish SumOf(const std::vector<SizeWish>& wishes, float spacing) {
    const float gaps = wishes.empty() ? 0 : spacing * static_cast<float>(wishes.size() - 1);
    SizeWish sum{gaps, gaps, 0};
    for (const SizeWish& wish : wishes) {
        sum = {sum.min + wish.min, sum.preferred + wish.preferred, sum.flexible + wish.flexible};
    }
    return sum;
}

}  // namespace

void LinearLayoutGroup::Load(Attributes& attributes) {
    LayoutGroup::Load(attributes);
    attributes.Read("spacing", _spacing);
    attributes.Read("control", _control);
    attributes.Read("expand", _expand);
}

bool LinearLayoutGroup::ListensTo(const SceneObject& child) const {
    return Sizes(child, Horizontal) || Sizes(child, Vertical);
}

bool LinearLayoutGroup::Sizes(const SceneObject& child, Axis axis) const {
    if (FitsItself(child, axis)) return false;
    return Includes(_control, axis) || Includes(_expand, axis) || StatesWish(child, axis);
}

// The result has an opinion on everything.
SizeWish LinearLayoutGroup::WishOf(const SceneObject& child, Axis axis) const {
    const float own = child.Size()[axis];
    const SizeWish rigid{own, own, 0};
    if (!Sizes(child, axis)) return axis != _direction && IsStretched(child, axis) ? SizeWish{0, 0, 0} : rigid;

    const SizeWish wish = Layout::WishOf(child, axis);
    const float flexible = wish.flexible >= 0 ? wish.flexible : Includes(_expand, axis) ? 1 : 0;
    if (wish.preferred < 0 && flexible == 0) return rigid;
    return {std::max(wish.min, 0.f), std::max(wish.preferred, 0.f), flexible};
}

SizeWish LinearLayoutGroup::WishedSize(Axis axis) const {
    std::vector<SizeWish> wishes;
    SizeWish largest{0, 0};
    for (const SceneObject* child : Members()) {
        const SizeWish& wish = wishes.emplace_back(WishOf(*child, axis));
        largest = {std::max(largest.min, wish.min), std::max(largest.preferred, wish.preferred)};
    }
    const SizeWish content = axis == _direction ? SumOf(wishes, _spacing) : largest;
    return {content.min + Padding().Total(axis), content.preferred + Padding().Total(axis)};
}

void LinearLayoutGroup::Arrange(Axis axis) {
    if (axis == _direction) {
        ArrangeAlong(axis);
    } else {
        ArrangeAcross(axis);
    }
}

void LinearLayoutGroup::ArrangeAlong(Axis axis) {
    const std::vector<SceneObject*> members = Members();
    std::vector<SizeWish> wishes;
    wishes.reserve(members.size());
    for (const SceneObject* child : members) wishes.push_back(WishOf(*child, axis));
    const SizeWish total = SumOf(wishes, _spacing);

    // Missing room is taken from what each child prefers beyond its minimum; spare room goes to the flexible ones.
    const float spare = InnerSize(axis) - total.preferred;
    const float slack = total.preferred - total.min;
    constexpr float RoundingError = 0.01f;  // must not make a text that just fits wrap
    const float squeeze = spare < -RoundingError && slack > 0 ? std::min(-spare / slack, 1.f) : 0;
    const float growth = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;

    float start = AlignedStart(axis, total.preferred - slack * squeeze + total.flexible * growth);
    for (size_t i = 0; i < members.size(); ++i) {
        const SizeWish& wish = wishes[i];
        const float size = wish.preferred - (wish.preferred - wish.min) * squeeze + wish.flexible * growth;
        Layout::Place(*members[i], axis, start, size);
        start += size + _spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    const float room = InnerSize(axis);
    for (SceneObject* child : Members()) {
        if (IsStretched(*child, axis) && !Sizes(*child, axis)) continue;
        const SizeWish wish = WishOf(*child, axis);
        const float size = std::max(wish.min, wish.flexible > 0 ? room : std::min(room, wish.preferred));
        Layout::Place(*child, axis, AlignedStart(axis, size), size);
    }
}

}  // namespace host
