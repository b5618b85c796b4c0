#pragma once

#include <functional>

#include "Host/Base/Handle.h"
#include "MainGame/Core/Base/VelkSingleton.h"

namespace host {
class SceneObject;
}

namespace sumlace {

class CoinBanner;
class CoinItem;
class UIPanel;

enum class CoinPath { none, free, iaa, iap, theme, ball, addtube, facebook, eventlevel, Push, AppUpgrade };
enum class CoinGetPath { none, giftbox, shop, daily1win };

/// Owns the coin counter that floats over a few popups, and lends coins to the fly-in animation.
class CoinService : public VelkSingleton<CoinService> {
public:
    void Init();

    /// Shows the banner if the top panel is one that wants it, and hides it otherwise. A panel that is closing passes
    /// `under`, so that the one beneath it decides. `refresh` makes the banner jump to the saved total.
    void RefreshShowState(bool refresh = true, bool under = false,
                          const std::function<void(host::SceneObject&)>& showAni = {}, bool forceHide = false);
    void HideBanner() { RefreshShowState(/*refresh=*/false, /*under=*/false, {}, /*forceHide=*/true); }
    /// Shows the saved total, counting to it when `animation` is set.
    void RefreshCoin(bool animation);

    /// An inactive coin that hangs under the banner's coin picture.
    CoinItem& AllocateObjCoin();
    void RecycleObjCoin(CoinItem& objCoin);

    /// Changes the total without a bus record. After an animated gain, the fly-in updates the banner.
    void AddCoin(int count, CoinPath path, bool useAnim, const std::function<void()>& callBack = {},
                 bool showbg = false, CoinGetPath getFrom = CoinGetPath::none);

private:
    void Place(const UIPanel& panel);

    host::Handle<CoinBanner> _coinBanner;
};

}  // namespace sumlace
