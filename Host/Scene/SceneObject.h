#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Base/Geometry.h"
#include "Host/Scene/Component.h"

namespace host {

struct TemplateNode;

/// A named rectangle in the scene's hierarchy that carries components. Made by Scene::Create or from a template.
///
/// The rectangle is placed by two anchors, given as fractions of the parent's rectangle. Its size is their span plus
/// the size delta. Its pivot, a fraction of its own rectangle, is the origin of its local space, and sits at the
/// anchored position from the matching point between the anchors.
class SceneObject : public Trackable {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Runs the disable hooks now. The destroy hooks run, and the object leaves the hierarchy, at the end of the frame.
    /// Until then a child can still be saved by moving it elsewhere.
    void Destroy();
    bool IsDestroyed() const { return GetStage() != Stage::Alive; }

    // Hierarchy. Later siblings draw over earlier ones.

    /// Null for a root object.
    SceneObject* Parent() const;
    /// Makes this the last child. It keeps its anchors and offsets, or else its size and its place on the screen.
    void SetParent(SceneObject* parent, bool keepScreenPlacement = false);
    /// Copy the list before a loop that changes it.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int SiblingIndex() const;
    /// Clamped to the valid range.
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Follows a path of child names joined by "/".
    SceneObject* FindChild(std::string_view path) const;
    /// The same, but each name may lie at any depth below the one before; the nearest wins.
    SceneObject* FindDescendant(std::string_view path) const;

    // Components. T may be a base class or an interface.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
        Wake({&component});
        return component;
    }
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = Match<T>(*component)) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }
    /// On this object and below it, in hierarchy order, active or not.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree()) {
            if (T* match = Match<T>(*component)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* GetInChildren() const {
        const std::vector<T*> matches = GetAllInChildren<T>();
        return matches.empty() ? nullptr : matches.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Placement in the parent.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// From the lower left anchor to the lower left corner.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    /// From the upper right anchor to the upper right corner.
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);
    /// Stretches over the whole parent.
    void FillParent(Insets insets = {});

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);
    /// The rectangle in its own space.
    Rect LocalRect() const;
    /// Where the pivot is in the parent's space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    /// Degrees, counter-clockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);

    // Other spaces (see Screen.h).

    Affine LocalToParent() const;
    Affine LocalToScreen() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Rect ScreenRect() const;
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 position);
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);

private:
    friend class SceneGraph;
    friend class TemplateBuilder;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    template <class T>
    static T* Match(Component& component) {
        // A component that was removed on its own must not hide the one that replaces it.
        return component._destroyRequested ? nullptr : dynamic_cast<T*>(&component);
    }

    Component& Attach(std::unique_ptr<Component> component);
    static void Wake(const std::vector<Component*>& components);
    std::vector<Component*> ComponentsInTree() const;
    void UpdateActive();
    void InheritState(std::vector<Component*>& affected);
    template <class T>
    bool Change(T& property, T value);
    void UpdateSize();
    void Detach();
    void Notify(void (Component::*hook)());
    Vec2 AnchorPoint() const;

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    const TemplateNode* _source = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100, 100};
    Vec2 _size{100, 100};
    Vec2 _scale{1, 1};
    float _rotation = 0;
};

}  // namespace host
