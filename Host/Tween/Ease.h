#pragma once

#include "Host/Base/Enum.h"

namespace host {

HOST_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
          OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
          InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// Maps 0..1 through the curve. Both ends are exact.
float Evaluate(Ease ease, float t);

}  // namespace host
