#pragma once

#include "Host/Tween/Tween.h"
#include "MainGame/UI/Panel/ViewController.h"

namespace sumlace {

/// One coin of the burst that flies into the coin banner. Its image is on the same object.
class CoinItem : public ViewController {
public:
    /// Its way outward, which the flight home cuts short.
    host::Tween Spread;
};

}  // namespace sumlace
