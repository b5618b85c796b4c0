/*
 * Registers UIParticleSystem with the host and adds no behaviour.
 */
#include "MainGame/UI/Widgets/UIParticleSystem.h"

#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(UIParticleSystem);

}  // namespace sumlace
