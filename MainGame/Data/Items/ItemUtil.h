#pragma once

#include <string>

#include "MainGame/Core/Base/ItemTypes.h"

/// The wallet: coins and hints. Every change is saved and announced with GEvent_Item_Info_Update.
namespace sumlace::ItemUtil {

inline constexpr int MaxHintCount = 99;

int GetItemCount(ItemType type);
/// The one change that isn't announced. The balance stops at its cap.
void AddQuietly(ItemType type, int count);
void AddConsumableItem(ItemType type, int count, ItemWay itemWay);
/// Spends when there is enough, and returns whether it did.
bool UseItemCount(ItemType type, int count);
/// No such item is stored; this only announces a change.
void AddUnConsumableItem(ItemType type, const std::string& param);

}  // namespace sumlace::ItemUtil
