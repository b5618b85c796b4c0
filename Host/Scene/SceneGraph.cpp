/*
 * Owns the objects and runs their hooks in passes over the tree. Create stores an object and hangs
 * it under a parent; later, components queue for Start, and components and objects for
 * destruction. RunStartHooks and FinishDestruction empty these queues, repeating while hooks add
 * more, whereas updates and notifications go to a list of running components taken beforehand. A
 * component gets no Update before RunStartHooks has started it.
 */
#include "Host/Scene/SceneGraph.h"

#include <utility>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Covers.h"
#include "Host/Runtime/Frame.h"
#include "Host/Runtime/Screen.h"

namespace host {
namespace {

void CollectRunning(const SceneObject& object, std::vector<Component*>& running) {
    for (const auto& component : object.Components()) {
        if (component->IsRunning()) running.push_back(component.get());
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveInHierarchy()) CollectRunning(*child, running);
    }
}

}  // namespace

SceneGraph::SceneGraph() {
    _screen._pivot = {0, 0};
    // Set by hand, since UpdateSize reads the parent's size and this object has no parent.
    _screen._size = _screen._sizeDelta = Screen::Size();
}

SceneObject& SceneGraph::Create(std::string name, SceneObject* parent) {
    // make_unique can't reach the private constructor.
    std::unique_ptr<SceneObject> made(new SceneObject(std::move(name)));
    SceneObject& object = *made;
    _objects.emplace(&object, std::move(made));
    object.SetParent(parent);
    return object;
}

void SceneGraph::QueueStart(Component& component) {
    _unstarted.emplace_back(component);
    Frame::Request();
}

void SceneGraph::QueueDestruction(Component& component) {
    _endingComponents.emplace_back(component);
    Frame::Request();
}

void SceneGraph::QueueDestruction(SceneObject& object) {
    _endingObjects.emplace_back(object);
    Frame::Request();
}

void SceneGraph::RunStartHooks() {
    while (!_unstarted.empty()) {
        for (Component* component : std::exchange(_unstarted, {})) {
            // Skips a handle that has become null, a component disabled since it was queued, which
            // UpdateRunning queues again, and a duplicate, whose first entry has set _started.
            if (!component || !component->_running || std::exchange(component->_started, true)) continue;
            Guarded("Start", [component] { component->Start(); });
        }
    }
}

template <class Hook>
void SceneGraph::ForEachRunning(const char* origin, Hook hook) {
    std::vector<Component*> running;
    CollectRunning(_screen, running);
    for (Component* component : running) {
        // An earlier hook in this pass may have stopped this one.
        if (component->_running) Guarded(origin, [&] { hook(*component); });
    }
}

void SceneGraph::RunUpdateHooks() {
    const Covers& covers = AppStatic<Covers>();
    ForEachRunning("Update", [&covers](Component& component) {
        if (component._started && !covers.HoldsBack(component)) component.Update();
    });
}

void SceneGraph::NotifyFocus(bool focused) {
    ForEachRunning("OnApplicationFocus", [focused](Component& component) { component.OnApplicationFocus(focused); });
    Frame::Request();
}

void SceneGraph::NotifyPause(bool paused) {
    ForEachRunning("OnApplicationPause", [paused](Component& component) { component.OnApplicationPause(paused); });
    Frame::Request();
}

void SceneGraph::NotifyQuit() {
    ForEachRunning("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

bool SceneGraph::Deliver(SceneObject& object, const std::string& method, const std::string& argument) {
    bool known = false;
    // By index, because OnMessage may add components.
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        // With |= a component gets the message even if an earlier one has taken it.
        if (!component.IsDestroyed()) known |= component.OnMessage(method, argument);
    }
    return known;
}

void SceneGraph::FinishDestruction() {
    // Destroy hooks may queue more, which the next round takes.
    while (!_endingComponents.empty() || !_endingObjects.empty()) {
        const std::vector<Handle<Component>> components = std::exchange(_endingComponents, {});
        const std::vector<Handle<SceneObject>> objects = std::exchange(_endingObjects, {});

        // All hooks run before anything is freed, so that each can still reach its neighbours.
        for (Component* component : components) {
            if (component) RunDestroyHook(*component);
        }
        for (SceneObject* object : objects) {
            if (object) RunDestroyHooks(*object);
        }
        for (Component* component : components) {
            if (!component) continue;
            std::erase_if(component->_object->_components, [component](auto& own) { return own.get() == component; });
        }
        for (SceneObject* object : objects) {
            // Null if it was freed with an ancestor from the same batch.
            if (!object) continue;
            object->Detach();
            Free(*object);
        }
    }
}

void SceneGraph::DestroyAll() {
    while (!_screen._children.empty()) {
        // Newest first, like the statics: later objects may rely on earlier ones.
        _screen._children.back()->Destroy();
        // Takes the object out of _children, without which the loop would never end.
        FinishDestruction();
    }
}

void SceneGraph::RunDestroyHook(Component& component) {
    // Clearing _awake makes OnDestroy run once, even if the component and its object are both
    // queued, and not at all without an Awake.
    if (std::exchange(component._awake, false)) Guarded("OnDestroy", [&] { component.OnDestroy(); });
}

void SceneGraph::RunDestroyHooks(SceneObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) RunDestroyHook(*object._components[i]);
    // A copy, because a hook may move a child elsewhere; one saved that way is alive again and is
    // skipped.
    for (SceneObject* child : std::vector(object._children)) {
        if (child->IsDestroyed()) RunDestroyHooks(*child);
    }
}

void SceneGraph::Free(SceneObject& object) {
    object.SetStage(Trackable::Stage::Gone);
    for (const auto& component : object._components) component->SetStage(Trackable::Stage::Gone);
    for (SceneObject* child : std::exchange(object._children, {})) Free(*child);
    // By extract, so that the object dies after the map has let go of its entry.
    _objects.extract(&object);
}

}  // namespace host
