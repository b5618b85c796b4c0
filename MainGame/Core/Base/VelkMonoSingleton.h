#pragma once

#include "Host/Base/AppStatic.h"
#include "Host/Scene/SceneObject.h"

namespace sumlace {

/// Base of the services that sit on a scene object. The component becomes the instance when it wakes; nothing here
/// creates one. A subclass that overrides Awake calls this one first.
template <class T>
class VelkMonoSingleton : public host::Component {
public:
    /// Throws std::logic_error while there is none.
    static T& Instance() { return *Current(); }
    static T* TryInstance() { return Current().Get(); }

    /// A persistent instance keeps its place, and a newcomer destroys its own object. Any other is replaced.
    bool IsPersistence = false;

protected:
    void Awake() override {
        if (IsPersistence && TryInstance()) {
            Object().Destroy();
        } else {
            Current() = static_cast<T*>(this);
        }
    }

private:
    struct Slot {
        host::Handle<T> m_Instance;
    };

    static host::Handle<T>& Current() { return host::AppStatic<Slot>().m_Instance; }
};

}  // namespace sumlace
