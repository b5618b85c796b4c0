/*
 * Hands out template instances from a stack of inactive ones and puts them back on return. It
 * refills while one is still waiting, so the stack doesn't run dry.
 */
#include "MainGame/Core/Pool/Pool.h"

#include <algorithm>

#include <fmt/core.h>

#include "Host/Base/Log.h"
#include "Host/Scene/Scene.h"
#include "Host/Template/Templates.h"

namespace sumlace {

Pool::Pool(std::string poolName, std::string templateName, host::SceneObject& rootPoolObj, int initialCount,
           PoolInflationType type)
    : _poolName(std::move(poolName)), _templateName(std::move(templateName)), _inflationType(type) {
    if (_templateName.empty()) return;
    _rootObj = host::Scene::Create(_poolName + "Pool", &rootPoolObj);
    // Counts below 1 are raised to 1, and one more is made as the reserve: 5 gives 6 objects, 0
    // gives 2.
    populatePool(1 + std::max(1, initialCount));
}

host::SceneObject* Pool::NextAvailableObject(bool autoActive) {
    if (_availableObjStack.empty()) return nullptr;
    if (_availableObjStack.size() == 1) {
        // With DOUBLE and an initial count of 3 there are 4 objects. Once three are out, the next
        // request makes 1 + 3 = 4 more, 8 in all.
        populatePool(_inflationType == PoolInflationType::DOUBLE ? 1 + _objectsInUse : 1);
    }

    PoolObject& next = *_availableObjStack.back();
    _availableObjStack.pop_back();
    ++_objectsInUse;
    next.isPooled = false;
    if (autoActive) next.SetActive(true);
    return &next.Object();
}

void Pool::ReturnObjectToPool(PoolObject& po) {
    if (po.poolName != _poolName) {
        host::Log::Error(fmt::format("Trying to add object to incorrect pool {} {}", po.poolName, _poolName));
        return;
    }
    // A second return must stop here, or the object would be stacked twice and handed to two
    // users.
    if (po.isPooled) return;
    --_objectsInUse;
    // An object that is being destroyed along with the panel it was on can't be saved any more.
    if (!po.Object().IsDestroyed()) AddObjectToPool(po);
}

void Pool::AddObjectToPool(PoolObject& po) {
    po.SetActive(false);
    po.Object().SetName(_poolName);
    po.poolName = _poolName;
    po.isPooled = true;
    po.Object().SetParent(_rootObj);
    _availableObjStack.emplace_back(po);
}

void Pool::populatePool(int count) {
    for (int i = 0; i < count; ++i) {
        // GetOrAdd lets a template do without a PoolObject of its own.
        AddObjectToPool(host::Templates::Instantiate(_templateName, _rootObj).GetOrAdd<PoolObject>());
    }
}

}  // namespace sumlace
