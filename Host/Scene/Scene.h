#pragma once

#include "Host/Scene/SceneObject.h"

/// The one scene, which owns every object. Root objects are laid out against the screen. Main thread only.
namespace host::Scene {

SceneObject& Create(std::string name, SceneObject* parent = nullptr);

const std::vector<SceneObject*>& Roots();
/// An active object, by its name or by names joined with "/" (see SceneObject::FindDescendant).
SceneObject* Find(std::string_view path);
std::vector<SceneObject*> FindAll(std::string_view path);
size_t ObjectCount();

template <class T>
T* FindComponent() {
    for (const SceneObject* root : Roots()) {
        T* component = root->GetInChildren<T>();
        if (component && !component->IsDestroyed()) return component;
    }
    return nullptr;
}

/// Hands the message to the components of the named object at once. One that nobody knows is logged.
void SendMessage(std::string_view objectName, const std::string& method, const std::string& argument);

}  // namespace host::Scene
