/*
 * Keeps each object's state and rectangle in step with its parent's. Active state, stage and size
 * are stored and pushed down the tree, so a change to what they derive from must be followed by
 * UpdateActive or UpdateSize. Positions and transforms are instead worked out from the parents at
 * each call. Notify tells components about new sizes and children. An object needs a parent, which
 * SetParent gives it, before its state or size can change.
 */
#include "Host/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Frame.h"
#include "Host/Runtime/Screen.h"
#include "Host/Scene/SceneGraph.h"

namespace host {

std::string SceneObject::Path() const {
    return Parent() ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    UpdateActive();
    _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::Destroy() {
    if (std::exchange(_destroyRequested, true)) return;
    AppStatic<SceneGraph>().QueueDestruction(*this);
    UpdateActive();
    _parent->Notify(&Component::OnChildrenChanged);
}

// Two passes, because the hooks may change the very hierarchy that is being walked.
void SceneObject::UpdateActive() {
    std::vector<Component*> affected;
    InheritState(affected);
    for (Component* component : affected) component->UpdateRunning();
}

void SceneObject::InheritState(std::vector<Component*>& affected) {
    // Worked out afresh each time, so a child moved out of an ending parent comes back to life,
    // unless it was itself asked to end.
    const bool ending = _destroyRequested || _parent->IsDestroyed();
    const bool active = _activeSelf && !ending && _parent->_activeInHierarchy;
    // The objects below depend on nothing else up here, so an unchanged object ends the walk.
    if (ending == IsDestroyed() && active == _activeInHierarchy) return;

    SetStage(ending ? Stage::Ending : Stage::Alive);
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        component->UpdateStage();
        affected.push_back(component.get());
    }
    for (SceneObject* child : _children) child->InheritState(affected);
}

SceneObject* SceneObject::Parent() const {
    return _parent && _parent->_parent ? _parent : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepScreenPlacement) {
    if (!parent) parent = &AppStatic<SceneGraph>().ScreenObject();
    // A cycle would make the walks up and down the tree endless. Thrown before anything changes.
    if (parent->IsWithin(*this)) throw std::logic_error(Path() + " can't become a child of itself");
    const Affine onScreen = keepScreenPlacement ? LocalToScreen() : Affine{};
    const Vec2 size = _size;

    Detach();
    _parent = parent;
    parent->_children.push_back(this);
    UpdateSize();
    if (keepScreenPlacement) {
        SetSize(size);
        // Under a parent of scale 0 no local placement gives the old one, so the object keeps its own.
        if (const Affine inverse = parent->LocalToScreen().Inverse(); inverse.Determinant() != 0) {
            const Affine local = inverse * onScreen;
            SetLocalPosition(local.origin);
            // Lengths lose the sign, so a mirrored placement gets it back on y: a scale of (-1, 1)
            // returns as half a turn and (1, -1).
            SetScale({local.xAxis.Length(), std::copysign(local.yAxis.Length(), local.Determinant())});
            SetRotation(std::atan2(local.xAxis.y, local.xAxis.x) / RadiansPerDegree);
        }
    }
    // After the placement, so that OnEnable finds the object where it will be.
    UpdateActive();
    parent->Notify(&Component::OnChildrenChanged);
    if (_activeInHierarchy) Frame::Invalidate();
}

// Leaves _parent as it is; the callers then replace it or free the object.
void SceneObject::Detach() {
    if (!_parent) return;
    std::erase(_parent->_children, this);
    _parent->Notify(&Component::OnChildrenChanged);
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = _parent->_children;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == SiblingIndex()) return;
    std::erase(siblings, this);
    // The index counts without the object itself: A in A, B, C moved to 2 goes behind B and C.
    siblings.insert(siblings.begin() + index, this);
    _parent->Notify(&Component::OnChildrenChanged);
    Frame::Invalidate();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &SceneObject::_name);
    if (child == _children.end()) return nullptr;
    return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

SceneObject* SceneObject::FindDescendant(std::string_view path) const {
    const size_t slash = path.find('/');
    std::vector<SceneObject*> queue = _children;
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->_name == path.substr(0, slash)) {
            // If the rest isn't below this match, the search goes on to the next one of the same
            // name.
            SceneObject* found = slash == path.npos ? object : object->FindDescendant(path.substr(slash + 1));
            if (found) return found;
        }
        queue.insert(queue.end(), object->_children.begin(), object->_children.end());
    }
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // UpdateStage reads the object, so this comes first. On an ending object the component is
    // ending from the start.
    component->_object = this;
    component->UpdateStage();
    return *_components.emplace_back(std::move(component));
}

// All Awake hooks run before the first OnEnable, so that components woken together can rely on
// each other.
void SceneObject::Wake(const std::vector<Component*>& components) {
    for (Component* component : components) {
        Guarded("Awake", [component] { component->Awake(); });
        // Only now, so that during Awake the component can't start running and gets no layout
        // hooks. Disabling itself there prevents its OnEnable.
        component->_awake = true;
    }
    for (Component* component : components) component->UpdateRunning();
}

std::vector<Component*> SceneObject::ComponentsInTree() const {
    std::vector<Component*> components;
    for (std::vector<const SceneObject*> stack{this}; !stack.empty();) {
        const SceneObject* object = stack.back();
        stack.pop_back();
        for (const auto& component : object->_components) components.push_back(component.get());
        // In reverse, so that the first child is popped first, with its whole subtree before the
        // second child.
        stack.insert(stack.end(), object->_children.rbegin(), object->_children.rend());
    }
    return components;
}

void SceneObject::Notify(void (Component::*hook)()) {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._awake && !component.IsDestroyed()) Guarded("a layout hook", [&] { (component.*hook)(); });
    }
}

// What happens to a hidden object needs no frame.
template <class T>
bool SceneObject::Change(T& property, T value) {
    if (std::exchange(property, value) == value) return false;
    if (_activeInHierarchy) Frame::Invalidate();
    return true;
}

void SceneObject::UpdateSize() {
    // In a parent 1000 wide, anchors at 0.25 and 0.75 and a delta of -20 give 500 - 20 = 480. An
    // unchanged size ends the walk.
    if (!Change(_size, _parent->_size * (_anchorMax - _anchorMin) + _sizeDelta)) return;
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateSize();
    Notify(&Component::OnResized);
    _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    Change(_anchorMin, min);
    Change(_anchorMax, max);
    UpdateSize();
}

void SceneObject::SetPivot(Vec2 pivot) {
    Change(_pivot, pivot);
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    Change(_anchoredPosition, position);
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
    // No Change needed: a new delta shows up as a new _size, which asks for the frame.
    _sizeDelta = sizeDelta;
    UpdateSize();
}

Vec2 SceneObject::OffsetMin() const {
    // Position 10, delta 100 and pivot 0.5 give -40, and 60 for OffsetMax.
    return _anchoredPosition - _sizeDelta * _pivot;
}

Vec2 SceneObject::OffsetMax() const {
    return OffsetMin() + _sizeDelta;
}

void SceneObject::SetOffsetMin(Vec2 offset) {
    const Vec2 sizeDelta = OffsetMax() - offset;
    SetAnchoredPosition(offset + sizeDelta * _pivot);
    SetSizeDelta(sizeDelta);
}

void SceneObject::SetOffsetMax(Vec2 offset) {
    const Vec2 sizeDelta = offset - OffsetMin();
    // Before SetSizeDelta, since OffsetMin still has to see the old delta.
    SetAnchoredPosition(OffsetMin() + sizeDelta * _pivot);
    SetSizeDelta(sizeDelta);
}

void SceneObject::FillParent(Insets insets) {
    // Stored directly, so that SetAnchors resizes once, with anchors and delta both new. Insets of
    // 30 left and 10 right give -40, and at pivot 0.5 position 10.
    _sizeDelta = {-insets.left - insets.right, -insets.top - insets.bottom};
    SetAnchoredPosition(Vec2{insets.left, insets.bottom} + _sizeDelta * _pivot);
    SetAnchors({0, 0}, {1, 1});
}

void SceneObject::SetSize(Vec2 size) {
    // Solves UpdateSize for the delta: 300 in a parent 1000 wide with anchors 0.5 apart needs
    // -200. The size still follows the parent afterwards.
    SetSizeDelta(size - _parent->_size * (_anchorMax - _anchorMin));
}

void SceneObject::SetSize(Axis axis, float size) {
    Vec2 sizeDelta = _sizeDelta;
    sizeDelta[axis] = size - _parent->_size[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    SetSizeDelta(sizeDelta);
}

Rect SceneObject::LocalRect() const {
    const Vec2 min = -_size * _pivot;
    return {min, min + _size};
}

Vec2 SceneObject::AnchorPoint() const {
    if (!_parent) return {};
    // Measured from the parent's pivot: anchors 0 and 1 with pivot 0.25, in a parent 1000 wide
    // with pivot 0.5, give 1000 * (0.25 - 0.5) = -250.
    return _parent->_size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot);
}

Vec2 SceneObject::LocalPosition() const {
    return AnchorPoint() + _anchoredPosition;
}

void SceneObject::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}

void SceneObject::SetScale(Vec2 scale) {
    Change(_scale, scale);
}

void SceneObject::SetRotation(float degrees) {
    Change(_rotation, degrees);
}

Affine SceneObject::LocalToParent() const {
    return Affine::From(LocalPosition(), _rotation, _scale);
}

Affine SceneObject::LocalToScreen() const {
    // The recursion ends at the screen object, whose own placement plays no part.
    return _parent ? _parent->LocalToScreen() * LocalToParent() : Affine{};
}

Vec2 SceneObject::ScreenToLocal(Vec2 screenPoint) const {
    return LocalToScreen().Inverse().Apply(screenPoint);
}

Rect SceneObject::ScreenRect() const {
    return LocalToScreen().Bounds(LocalRect());
}

Vec2 SceneObject::ScreenPosition() const {
    return LocalToScreen().origin;
}

void SceneObject::SetScreenPosition(Vec2 position) {
    // By way of the parent, because the local position is in its space.
    SetLocalPosition(_parent->ScreenToLocal(position));
}

Vec2 SceneObject::WorldPosition() const {
    return Screen::ToWorld(ScreenPosition());
}

void SceneObject::SetWorldPosition(Vec2 position) {
    SetScreenPosition(Screen::FromWorld(position));
}

}  // namespace host
