/*
 * Derives a component's stage and running state from its own flags and its object's, and runs
 * OnEnable or OnDisable when the running state flips.
 */
#include "Host/Scene/Component.h"

#include <utility>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Frame.h"
#include "Host/Scene/SceneGraph.h"

namespace host {

const std::string& Component::Name() const {
    return _object->Name();
}

void Component::SetActive(bool active) const {
    _object->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    UpdateRunning();
}

void Component::Destroy() {
    // A second call must not queue the component again.
    if (std::exchange(_destroyRequested, true)) return;
    AppStatic<SceneGraph>().QueueDestruction(*this);
    UpdateStage();
    UpdateRunning();
}

void Component::UpdateStage() {
    SetStage(_destroyRequested || _object->IsDestroyed() ? Stage::Ending : Stage::Alive);
}

void Component::UpdateRunning() {
    const bool running = _awake && _enabled && !_destroyRequested && _object->IsActiveInHierarchy();
    if (!Frame::Change(_running, running)) return;
    if (running) {
        // Queued at each enabling until Start has run, so a component disabled before its Start
        // gets another chance.
        if (!_started) AppStatic<SceneGraph>().QueueStart(*this);
        Guarded("OnEnable", [this] { OnEnable(); });
    } else {
        Guarded("OnDisable", [this] { OnDisable(); });
    }
}

}  // namespace host
