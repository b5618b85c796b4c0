/*
 * Invokes the component macro for HitArea, whose behavior is all inline.
 */
#include "Host/Input/HitArea.h"

#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(HitArea);

}  // namespace host
