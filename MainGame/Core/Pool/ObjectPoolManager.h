#pragma once

#include <map>

#include "MainGame/Core/Pool/Pool.h"

namespace sumlace {

/// Keeps pools by name, with their waiting objects below its own. The game goes through PoolManager.
class ObjectPoolManager : public host::Component {
public:
    /// Makes its scene object on first use.
    static ObjectPoolManager& Instance();
    static ObjectPoolManager* TryInstance();

    /// Does nothing when there is a pool of that name.
    void InitPool(const std::string& templateName, const std::string& poolName, int size, PoolInflationType type);
    /// Null for an unknown pool, which is logged when `autoCreate` is above 0.
    host::SceneObject* GetObjectFromPool(const std::string& poolName, bool autoActive, int autoCreate = 0);
    /// Ignores an object that belongs to no pool.
    void ReturnObjectToPool(host::SceneObject& go);
    void ReturnTransformToPool(host::SceneObject* t);

private:
    std::map<std::string, Pool> _poolDict;
};

}  // namespace sumlace
