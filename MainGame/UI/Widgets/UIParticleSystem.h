#pragma once

#include "Host/Effects/ParticleSystem.h"

namespace sumlace {

/// Particles that are sorted and clipped with the widgets around them, as the host draws all of its particles.
class UIParticleSystem : public host::ParticleSystem {};

}  // namespace sumlace
