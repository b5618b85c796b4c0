#pragma once

#include "MainGame/Core/Base/VelkMonoSingleton.h"

namespace sumlace {

/// A scene object with no behaviour of its own, which can own a routine for as long as the scene lasts.
class MonoService : public VelkMonoSingleton<MonoService> {};

}  // namespace sumlace
