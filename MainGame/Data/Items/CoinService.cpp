#include "MainGame/Data/Items/CoinService.h"

#include <algorithm>

#include "Host/Template/Templates.h"
#include "MainGame/Core/Pool/PoolManager.h"
#include "MainGame/Data/Items/ItemUtil.h"
#include "MainGame/Data/Items/UserInfoManager.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "MainGame/UI/Widgets/CoinBanner.h"
#include "MainGame/UI/Widgets/CoinItem.h"

namespace sumlace {
namespace {

constexpr host::Vec2 BannerPosition{-30, -58};

constexpr std::string_view PanelsWithBanner[] = {"PanelPopGameComplete", "PanelEventLevel",   "PanelPopSettingNew",
                                                 "PanelPopCoinReward",   "PanelPopEventGift", "PanelPopPushReward"};

bool WantsBanner(const UIPanel* panel) {
    return panel && std::ranges::count(PanelsWithBanner, SimpleClassName(typeid(*panel))) > 0;
}

}  // namespace

void CoinService::Init() {
    _coinBanner = host::Templates::Instantiate<CoinBanner>("coinbanner");
    UIKit::AddOnRoot(*_coinBanner, UILevel::PopNavigationBar);
    RefreshCoin(/*animation=*/false);
    _coinBanner->Object().SetAnchoredPosition(BannerPosition);
    _coinBanner->SetActive(false);
}

void CoinService::RefreshShowState(bool refresh, bool under, const std::function<void(host::SceneObject&)>& showAni,
                                   bool forceHide) {
    if (!_coinBanner) return;
    const bool show = !forceHide && WantsBanner(under ? UIKit::GetPanelUnderTop() : UIKit::GetTopPanel());
    if (show && refresh) RefreshCoin(/*animation=*/false);
    if (show && showAni) showAni(_coinBanner->Object());
    _coinBanner->SetActive(show);
}

void CoinService::RefreshCoin(bool animation) {
    if (_coinBanner) _coinBanner->RefreshCoinCount(animation);
}

CoinItem& CoinService::AllocateObjCoin() {
    const host::Handle coin = PoolManager::Instance().GetObjectFromPool(ObjectPoolName::COIN_ITEM_POOL);
    coin->SetParent(&_coinBanner->ImgCoin->Object(), /*keepScreenPlacement=*/true);
    return *coin->Get<CoinItem>();
}

void CoinService::RecycleObjCoin(CoinItem& objCoin) {
    PoolManager::Instance().ReturnObjectToPool(objCoin.Object());
}

void CoinService::AddCoin(int count, CoinPath /*path*/, bool useAnim, const std::function<void()>& callBack,
                          bool /*showbg*/, CoinGetPath /*getFrom*/) {
    ItemUtil::AddQuietly(ItemType::Coin, count);
    UserInfoManager::Instance().UpdateUserProperties();
    if (count < 0 || (count > 0 && !useAnim)) RefreshCoin(useAnim);
    if (callBack) callBack();
}

}  // namespace sumlace
