#pragma once

#include <unordered_map>

#include "Host/Scene/SceneObject.h"

namespace host {

/// The state behind Scene.h: owns the objects and runs their hooks for the Runtime. Nothing is freed before
/// FinishDestruction, so within a frame plain pointers to objects and components stay valid.
class SceneGraph {
public:
    SceneGraph();

    /// The unnamed parent of the root objects. Its space is the screen's.
    SceneObject& ScreenObject() { return _screen; }
    SceneObject& Create(std::string name, SceneObject* parent);
    size_t ObjectCount() const { return _objects.size(); }

    void QueueStart(Component& component);
    void QueueDestruction(Component& component);
    void QueueDestruction(SceneObject& object);

    void RunStartHooks();
    void RunUpdateHooks();
    void FinishDestruction();
    void DestroyAll();

    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();
    static bool Deliver(SceneObject& object, const std::string& method, const std::string& argument);

private:
    template <class Hook>
    void ForEachRunning(const char* origin, Hook hook);
    static void RunDestroyHook(Component& component);
    static void RunDestroyHooks(SceneObject& object);
    void Free(SceneObject& object);

    SceneObject _screen{""};
    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<Handle<Component>> _unstarted;
    std::vector<Handle<Component>> _endingComponents;
    std::vector<Handle<SceneObject>> _endingObjects;
};

}  // namespace host
