/*
 * Maps pool names to pools and routes calls to the right one: taking uses the name given,
 * returning reads the name stored in the object's PoolObject.
 */
#include "MainGame/Core/Pool/ObjectPoolManager.h"

#include "Host/Base/AppStatic.h"
#include "Host/Scene/Scene.h"
#include "MainGame/Core/Base/VelkLog.h"

namespace sumlace {
namespace {

host::Handle<ObjectPoolManager>& Current() {
    return host::AppStatic<host::Handle<ObjectPoolManager>>();
}

}  // namespace

ObjectPoolManager& ObjectPoolManager::Instance() {
    if (!Current()) Current() = host::Scene::Create("ObjectPoolManager").Add<ObjectPoolManager>();
    return *Current();
}

ObjectPoolManager* ObjectPoolManager::TryInstance() {
    // Unlike Instance, this doesn't create the manager, so a caller can ask for it without
    // bringing one into being.
    return Current() && !Current()->IsDestroyed() ? Current().Get() : nullptr;
}

void ObjectPoolManager::InitPool(const std::string& templateName, const std::string& poolName, int size,
                                 PoolInflationType type) {
    // The first poolName is the map key, the rest go to Pool's constructor. That runs only for a
    // new name, so a repeated call creates no objects and leaves size and type as they were.
    _poolDict.try_emplace(poolName, poolName, templateName, Object(), size, type);
}

host::SceneObject* ObjectPoolManager::GetObjectFromPool(const std::string& poolName, bool autoActive, int autoCreate) {
    const auto pool = _poolDict.find(poolName);
    if (pool != _poolDict.end()) return pool->second.NextAvailableObject(autoActive);
    if (autoCreate > 0) VelkLog::StaticLog("", "[ResourceManager]:{0} pool is not init", poolName);
    return nullptr;
}

void ObjectPoolManager::ReturnObjectToPool(host::SceneObject& go) {
    PoolObject* member = go.Get<PoolObject>();
    const auto pool = member ? _poolDict.find(member->poolName) : _poolDict.end();
    // An object without a PoolObject, or with an unknown pool name, is left untouched.
    if (pool != _poolDict.end()) pool->second.ReturnObjectToPool(*member);
}

void ObjectPoolManager::ReturnTransformToPool(host::SceneObject* t) {
    if (t) ReturnObjectToPool(*t);
}

}  // namespace sumlace
