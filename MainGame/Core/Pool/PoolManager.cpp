/*
 * Puts a fixed set of pools in front of ObjectPoolManager and keeps a record of what is out. Init
 * sets up the pools from a table, GetObjectFromPool notes each object it hands out in _handedOut,
 * and both ways of returning work from that list.
 */
#include "MainGame/Core/Pool/PoolManager.h"

#include <utility>

#include "MainGame/Core/Pool/ObjectPoolManager.h"

namespace sumlace {
namespace {

constexpr int InitialPoolSize = 5;

constexpr struct {
    const char* poolName;
    const char* templateName;
} Pools[] = {
    {ObjectPoolName::CROSS_OBJ_POOL, "cellcrossgrid"},
    {ObjectPoolName::LETTER_OBJ_POOL, "celllettergrid"},
    {ObjectPoolName::CELL_IMAGE_BADGE_POOL, "cellimagebadge"},
    {ObjectPoolName::CELL_IMAGE_TROPHY_POOL, "cellimagetrophy"},
    {ObjectPoolName::COIN_ITEM_POOL, "coinitem"},
};

}  // namespace

void PoolManager::Init() {
    for (const auto& [poolName, templateName] : Pools) {
        ObjectPoolManager::Instance().InitPool(templateName, poolName, InitialPoolSize, PoolInflationType::INCREMENT);
    }
}

host::SceneObject* PoolManager::GetObjectFromPool(const std::string& poolName, bool autoActive) {
    host::SceneObject* object = ObjectPoolManager::Instance().GetObjectFromPool(poolName, autoActive);
    // A handle whose object is gone reads as null. Dropping those at each request keeps the list
    // from growing.
    std::erase_if(_handedOut, [](const auto& handle) { return !handle.Get(); });
    if (object) _handedOut.emplace_back(object);
    return object;
}

void PoolManager::ReturnObjectToPool(host::SceneObject& obj) {
    // Erasing is also the check: with nothing removed, the object isn't out, so a second return
    // stops here.
    if (std::erase_if(_handedOut, [&obj](const auto& handle) { return handle.Get() == &obj; }) == 0) return;
    if (ObjectPoolManager* pools = ObjectPoolManager::TryInstance()) pools->ReturnObjectToPool(obj);
}

void PoolManager::ReturnAllObjectToPool() {
    // The list is emptied before the first object goes back, so a call into this class during the
    // loop can't disturb the iteration.
    for (host::SceneObject* object : std::exchange(_handedOut, {})) {
        ObjectPoolManager::Instance().ReturnTransformToPool(object);
    }
}

}  // namespace sumlace
