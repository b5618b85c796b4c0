/*
 * Registers the component; the clipping itself is done by Collect.
 */
#include "Host/Scene/RectClip.h"

#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(RectClip);

}  // namespace host
