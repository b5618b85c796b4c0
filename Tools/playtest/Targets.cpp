#include "Tools/playtest/Targets.h"

#include "Host/Input/Input.h"
#include "Host/Input/PointerHandlers.h"
#include "Host/Scene/Scene.h"
#include "Tools/playtest/Board.h"

namespace sumlace::playtest {

std::vector<host::SceneObject*> FindTargets(const std::string& target) {
    if (host::SceneObject* piece = FindBoardTarget(target)) return {piece};
    return host::Scene::FindAll(target);
}

bool IsReachable(const host::SceneObject& object) {
    const host::Rect rect = object.ScreenRect();
    const host::SceneObject* hit = rect.IsEmpty() ? nullptr : host::Input::HitTest(rect.Center());
    if (!hit) return false;
    // A label lets the pointer through to the button that it is part of.
    return hit->IsWithin(object) || (!object.Get<host::PressHandler>() && object.IsWithin(*hit));
}

}  // namespace sumlace::playtest
