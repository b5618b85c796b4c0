/*
 * Creates particle effects from templates and sets their drawing order. The longer PlayParticle
 * builds on the shorter one and then places the result under a parent. Effects can remove
 * themselves after playing, otherwise the caller has to destroy them.
 */
#include "MainGame/UI/Anim/ParticleManager.h"

#include "Host/Effects/ParticleSystem.h"
#include "Host/Runtime/Timers.h"
#include "Host/Scene/Canvas.h"
#include "Host/Template/Templates.h"

namespace sumlace {
namespace {

void DestroyAfterPlaying(host::SceneObject& effect, float extraSeconds) {
    // One system decides for the whole effect. If it loops, or there is none, no removal is
    // scheduled.
    const auto* system = effect.GetInChildren<host::ParticleSystem>();
    if (system && !system->Loops())
        host::Delay(effect, system->Duration() + extraSeconds, [&effect] { effect.Destroy(); });
}

}  // namespace

void ParticleManager::ChangeSortingOrder(host::SceneObject& object, int sortingOrder, bool showInMask) {
    for (const host::ParticleSystem* system : object.GetAllInChildren<host::ParticleSystem>()) {
        // Each system gets a canvas of its own, because the order is set on the canvas.
        auto& canvas = system->Object().GetOrAdd<host::Canvas>();
        canvas.SetOverridesSorting(true);
        canvas.SetSortingOrder(sortingOrder);
        if (showInMask) canvas.SetKeepsClipping(true);
    }
}

host::SceneObject& ParticleManager::PlayParticle(std::string_view effName, host::SceneObject& parent,
                                                 host::Vec2 position, float scale, int sortingOrder, bool destory) {
    // The 1 is the extra second before removal: an effect of 2 seconds goes after 3.
    host::SceneObject& effect = PlayParticle(effName, destory, 1, sortingOrder);
    effect.SetParent(&parent);
    effect.SetLocalPosition(position);
    effect.SetScale(scale);
    return effect;
}

host::SceneObject& ParticleManager::PlayParticle(std::string_view effName, bool autoDsetroy, float destoryTime,
                                                 int sortingOrder) {
    host::SceneObject& effect = host::Templates::Instantiate(effName);
    ChangeSortingOrder(effect, sortingOrder, /*showInMask=*/false);
    if (autoDsetroy) DestroyAfterPlaying(effect, destoryTime);
    return effect;
}

}  // namespace sumlace
