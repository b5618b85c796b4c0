#pragma once

#include <string>
#include <vector>

#include "Host/Scene/SceneObject.h"

namespace sumlace::playtest {

/// The active objects that a target names.
std::vector<host::SceneObject*> FindTargets(const std::string& target);

/// Whether a tap on the object's middle reaches it.
bool IsReachable(const host::SceneObject& object);

}  // namespace sumlace::playtest
