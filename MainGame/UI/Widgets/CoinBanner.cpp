/*
 * Shows the saved coin total, at once or by counting to it for half a second. Each step writes
 * NowCoins, so a refresh during a count goes on from the number on screen.
 */
#include "MainGame/UI/Widgets/CoinBanner.h"

#include <cmath>

#include "Host/Template/Templates.h"
#include "Host/Tween/Tweens.h"
#include "MainGame/Data/Save/StatusUtil.h"

namespace sumlace {

HOST_COMPONENT(CoinBanner);

void CoinBanner::Bind(host::Binder& bind) {
    bind("ImgCoin", ImgCoin);
    bind("TxtCoinCount", TxtCoinCount);
}

void CoinBanner::RefreshCoinCount(bool useAnim) {
    // Counted in doubles: a float can't hold every large total.
    const auto show = [this, from = double(NowCoins), to = double(StatusUtil::Coin.Get())](float progress) {
        NowCoins = static_cast<int>(std::lround(std::lerp(from, to, double(progress))));
        AddKWhenExceedOneThousand();
    };
    // Also needed for a jump, which an old count would otherwise overwrite.
    _count.Kill();
    if (!useAnim) return show(1);
    _count = host::Tweens::Value(this, 0, 1, 0.5f, show);
}

void CoinBanner::AddKWhenExceedOneThousand() {
    // The division cuts off: 12999 becomes "12K".
    TxtCoinCount->RefreshTextContent(NowCoins <= 9999 ? std::to_string(NowCoins)
                                                      : std::to_string(NowCoins / 1000) + "K");
}

}  // namespace sumlace
