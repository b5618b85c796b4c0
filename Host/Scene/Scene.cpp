/*
 * Gives free functions over the one SceneGraph, and searches its tree by name. A search starts at
 * the screen object, goes level by level and passes over inactive objects with all below them.
 * Find takes the first match, and SendMessage delivers to that one object.
 */
#include "Host/Scene/Scene.h"

#include <fmt/core.h>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Scene/SceneGraph.h"

namespace host::Scene {
namespace {

void CollectActive(const SceneObject& scope, std::string_view path, std::vector<SceneObject*>& matches) {
    const size_t slash = path.find('/');
    std::vector<const SceneObject*> queue{&scope};
    // By index, because the queue grows during the loop.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (SceneObject* child : queue[i]->Children()) {
            if (!child->IsActiveInHierarchy()) continue;
            queue.push_back(child);
            if (child->Name() != path.substr(0, slash)) continue;
            if (slash == path.npos) {
                matches.push_back(child);
            } else {
                // For "Menu/Title", each active Menu at any depth starts a search for Title at any
                // depth below it.
                CollectActive(*child, path.substr(slash + 1), matches);
            }
        }
    }
}

}  // namespace

SceneObject& Create(std::string name, SceneObject* parent) {
    return AppStatic<SceneGraph>().Create(std::move(name), parent);
}

const std::vector<SceneObject*>& Roots() {
    return AppStatic<SceneGraph>().ScreenObject().Children();
}

std::vector<SceneObject*> FindAll(std::string_view path) {
    std::vector<SceneObject*> matches;
    CollectActive(AppStatic<SceneGraph>().ScreenObject(), path, matches);
    return matches;
}

SceneObject* Find(std::string_view path) {
    const std::vector<SceneObject*> matches = FindAll(path);
    return matches.empty() ? nullptr : matches.front();
}

size_t ObjectCount() {
    return AppStatic<SceneGraph>().ObjectCount();
}

void SendMessage(std::string_view objectName, const std::string& method, const std::string& argument) {
    SceneObject* receiver = Find(objectName);
    // An inactive receiver counts as missing, since Find passes over it.
    if (!receiver || !SceneGraph::Deliver(*receiver, method, argument)) {
        Log::Warning(fmt::format("Nobody took the message {} to {}", method, objectName));
    }
}

}  // namespace host::Scene
