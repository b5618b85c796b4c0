#pragma once

#include <string_view>

#include "Host/Base/Geometry.h"
#include "MainGame/Core/Base/VelkSingleton.h"

namespace host {
class SceneObject;
}

namespace sumlace {

/// Plays particle effects from templates, and lifts effects out of their panel's drawing order.
class ParticleManager : public VelkSingleton<ParticleManager> {
public:
    /// Nothing to prepare: an effect is loaded when it is played.
    void Init() {}

    /// For every particle system at and below the object. Scroll views only clip them with `showInMask`.
    void ChangeSortingOrder(host::SceneObject& object, int sortingOrder, bool showInMask);

    /// With `destory`, an effect that doesn't loop removes itself a second after its end.
    host::SceneObject& PlayParticle(std::string_view effName, host::SceneObject& parent, host::Vec2 position,
                                    float scale, int sortingOrder, bool destory);
    /// In the middle of the screen.
    host::SceneObject& PlayParticle(std::string_view effName, bool autoDsetroy, float destoryTime, int sortingOrder);
};

}  // namespace sumlace
