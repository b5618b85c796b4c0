#pragma once

#include <string>

#include "Host/Base/Handle.h"

namespace host {

class Attributes;
class Binder;
class SceneObject;

/// A piece of behaviour on a scene object. An exception out of a hook is logged and harms no other component.
class Component : public Trackable {
public:
    virtual ~Component() = default;

    /// Not yet available in the constructor.
    SceneObject& Object() const { return *_object; }
    const std::string& Name() const;
    /// Shows or hides the whole object.
    void SetActive(bool active) const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in the hierarchy: the time between OnEnable and OnDisable.
    bool IsRunning() const { return _running; }

    /// Removes only this component, in the same two steps as SceneObject::Destroy.
    void Destroy();
    bool IsDestroyed() const { return GetStage() != Stage::Alive; }

    /// What the drawing order makes of the component. It visits every component in every frame and at every touch,
    /// so it asks this instead of trying casts.
    enum class DrawRole : uint8_t { None, Graphic, Clip, Canvas, Group };
    DrawRole GetDrawRole() const { return _drawRole; }

    /// Reads the component's settings from its template element. An override calls its base first.
    virtual void Load(Attributes&) {}
    /// Finds the component's widgets, once the whole template is built. An override calls its base first.
    virtual void Bind(Binder&) {}

protected:
    Component() = default;
    explicit Component(DrawRole role) : _drawRole(role) {}

    /// Once, on creation, whether the object is active or not. In a template children wake before their parent.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update.
    virtual void Start() {}
    /// In every frame that runs; call Frame::Request to keep frames coming.
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*pause*/) {}
    virtual void OnApplicationQuit() {}

    /// A message to the object by name (Scene::SendMessage). Returns whether the method is known.
    virtual bool OnMessage(const std::string& /*method*/, const std::string& /*argument*/) { return false; }

    /// The object's rectangle has another size.
    virtual void OnResized() {}
    /// A child was added, removed, moved in the order, shown, hidden or resized.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneGraph;
    friend class SceneObject;

    void UpdateStage();
    void UpdateRunning();

    SceneObject* _object = nullptr;
    DrawRole _drawRole = DrawRole::None;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _destroyRequested = false;
};

}  // namespace host
