#pragma once

#include <string>
#include <vector>

#include "Host/Scene/SceneObject.h"
#include "MainGame/Core/Pool/PoolObject.h"

namespace sumlace {

/// How a pool grows: by one, or by as many objects as it has.
enum class PoolInflationType { INCREMENT, DOUBLE };

/// Instances of one template that wait, inactive, to be used again. It only grows, and always keeps one in reserve.
class Pool {
public:
    /// Makes the reserve and `initialCount` more. With "" for the template, the pool stays empty.
    Pool(std::string poolName, std::string templateName, host::SceneObject& rootPoolObj, int initialCount,
         PoolInflationType type);

    /// Null only from a pool without a template.
    host::SceneObject* NextAvailableObject(bool autoActive);
    void ReturnObjectToPool(PoolObject& po);

private:
    void AddObjectToPool(PoolObject& po);
    void populatePool(int count);

    std::string _poolName;
    std::string _templateName;
    PoolInflationType _inflationType;
    host::Handle<host::SceneObject> _rootObj;
    std::vector<host::Handle<PoolObject>> _availableObjStack;
    int _objectsInUse = 0;
};

}  // namespace sumlace
