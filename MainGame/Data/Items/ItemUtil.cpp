#include "MainGame/Data/Items/ItemUtil.h"

#include <algorithm>
#include <limits>

#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Data/Save/StatusUtil.h"

namespace sumlace::ItemUtil {
namespace {

/// Null for an item that isn't kept in the wallet.
const StatusUtil::Key<int>* BalanceOf(ItemType type) {
    if (type == ItemType::Coin) return &StatusUtil::Coin;
    return type == ItemType::Hint ? &StatusUtil::Hint : nullptr;
}

}  // namespace

int GetItemCount(ItemType type) {
    return BalanceOf(type) ? BalanceOf(type)->Get() : 0;
}

void AddQuietly(ItemType type, int count) {
    const auto* balance = BalanceOf(type);
    if (!balance) return;
    // The count may come from a push message, and a huge one mustn't wrap around into debt.
    using Limits = std::numeric_limits<int>;
    const int most = type == ItemType::Hint ? MaxHintCount : Limits::max();
    balance->Set(static_cast<int>(std::clamp<int64_t>(int64_t{balance->Get()} + count, Limits::min(), most)));
}

void AddConsumableItem(ItemType type, int count, ItemWay itemWay) {
    AddQuietly(type, count);
    host::EventBus::Send(GEvent_Item_Info_Update{type, count, itemWay});
}

bool UseItemCount(ItemType type, int count) {
    const auto* balance = BalanceOf(type);
    if (!balance || balance->Get() < count) return false;
    balance->Add(-count);
    if (type == ItemType::Hint) StatusUtil::TotalUseHintCount.Add(1);
    host::EventBus::Send(GEvent_Item_Info_Update{type, -count});
    return true;
}

void AddUnConsumableItem(ItemType /*type*/, const std::string& /*param*/) {
    host::EventBus::Send<GEvent_Item_Info_Update>();
}

}  // namespace sumlace::ItemUtil
