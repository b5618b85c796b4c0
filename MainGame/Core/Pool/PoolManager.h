#pragma once

#include <string>
#include <vector>

#include "Host/Scene/SceneObject.h"
#include "MainGame/Core/Base/VelkSingleton.h"

namespace sumlace {

namespace ObjectPoolName {
inline constexpr char CROSS_OBJ_POOL[] = "CROSS_OBJ_POOL";
inline constexpr char LETTER_OBJ_POOL[] = "LETTER_OBJ_POOL";
inline constexpr char CELL_IMAGE_BADGE_POOL[] = "CELL_IMAGE_BADGE_POOL";
inline constexpr char CELL_IMAGE_TROPHY_POOL[] = "CELL_IMAGE_TROPHY_POOL";
inline constexpr char COIN_ITEM_POOL[] = "COIN_ITEM_POOL";
}  // namespace ObjectPoolName

/// The game's five pools: board cells, tray tiles, badges, trophies and flying coins.
class PoolManager : public VelkSingleton<PoolManager> {
public:
    /// Throws host::TemplateError for a missing template: without its cells the game can't be played.
    void Init();

    /// Null when there is no such pool. The object still hangs under its pool, and is as its last user left it.
    host::SceneObject* GetObjectFromPool(const std::string& poolName, bool autoActive = false);
    /// Ignores an object that wasn't handed out here, or is already back.
    void ReturnObjectToPool(host::SceneObject& obj);
    void ReturnAllObjectToPool();

private:
    std::vector<host::Handle<host::SceneObject>> _handedOut;
};

}  // namespace sumlace
