#pragma once

#include "Host/Scene/Component.h"

namespace sumlace {

/// Base of the views that are no panels: cells, banners, the board.
class ViewController : public host::Component {};

}  // namespace sumlace
