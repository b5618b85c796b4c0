#pragma once

#include "MainGame/UI/Panel/ViewController.h"

namespace sumlace {

/// One coin of the burst that flies into the coin banner. Its image is on the same object.
class CoinItem : public ViewController {};

}  // namespace sumlace
