#pragma once

#include "Host/Base/Handle.h"
#include "Host/Tween/Tween.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/ImgCommon.h"
#include "MainGame/UI/Widgets/TextCommon.h"

namespace sumlace {

/// The coin counter. CoinService owns the one there is.
class CoinBanner : public ViewController {
public:
    int NowCoins = 0;  ///< The number that is shown.
    host::Handle<ImgCommon> ImgCoin;
    host::Handle<TextCommon> TxtCoinCount;

    /// Shows the saved total, counting up or down to it with `useAnim`.
    void RefreshCoinCount(bool useAnim);
    /// Writes NowCoins, from 10000 on in thousands: "12K".
    void AddKWhenExceedOneThousand();

    void Bind(host::Binder& bind) override;

private:
    host::Tween _count;
};

}  // namespace sumlace
