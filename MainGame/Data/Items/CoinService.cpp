#include "MainGame/Data/Items/CoinService.h"

#include <algorithm>

#include "Host/Layout/Layout.h"
#include "Host/Template/Templates.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Pool/PoolManager.h"
#include "MainGame/Data/Items/ItemUtil.h"
#include "MainGame/Data/Items/UserInfoManager.h"
#include "MainGame/UI/Panel/ClearSpot.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "MainGame/UI/Widgets/CoinBanner.h"
#include "MainGame/UI/Widgets/CoinItem.h"

namespace sumlace {
namespace {

constexpr host::Vec2 BannerPosition{-30, -58};
/// Between the banner and the card of the popup that it shows over.
constexpr float CardGap = 16;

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
    _coinBanner->SetActive(false);
}

void CoinService::RefreshShowState(bool refresh, bool under, const std::function<void(host::SceneObject&)>& showAni,
                                   bool forceHide) {
    if (!_coinBanner) return;
    const UIPanel* panel = under ? UIKit::GetPanelUnderTop() : UIKit::GetTopPanel();
    const bool show = !forceHide && WantsBanner(panel);
    if (show) Place(*panel);
    if (show && refresh) RefreshCoin(/*animation=*/false);
    if (show && showAni) showAni(_coinBanner->Object());
    _coinBanner->SetActive(show);
}

// In the corner of the screen the banner would cover the header's buttons of the screen beneath a popup, so over a
// popup it goes where it covers neither the card nor the screen beneath, as near to the card's upper right corner as
// that allows, and never under the banner ad, which lies over everything; a screen or a celebration leaves the corner
// free.
void CoinService::Place(const UIPanel& panel) {
    host::SceneObject& banner = _coinBanner->Object();
    banner.SetAnchoredPosition(BannerPosition);
    host::Layout::Flush();  // a popup pushed in this frame is laid out only at its end
    if (const std::optional<host::Rect> card = panel.CardRect()) {
        std::vector<host::Rect> over;
        if (const std::optional<host::Rect> ad = AdManager::Instance().BannerArea()) over.push_back(*ad);
        const host::Rect place = ClearSpot::NearCard(panel, *card, banner.Size(), CardGap, over);
        banner.SetScreenPosition(place.max);  // the banner hangs from its upper right corner
    }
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
