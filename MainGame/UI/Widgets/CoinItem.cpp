/*
 * Holds just the HOST_COMPONENT entry, as CoinItem has no methods of its own.
 */
#include "MainGame/UI/Widgets/CoinItem.h"

#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(CoinItem);

}  // namespace sumlace
