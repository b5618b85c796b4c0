#pragma once

#include "Host/Base/Enum.h"

namespace sumlace {

/// Saved by name. None until the first start has chosen a language.
HOST_ENUM(GLanguage, None, English, Chinese, TaiwanTraditional, HongKongTraditional, Japanese, Korean, Indonesian,
          Malay, Thai, Turkish, Vietnamese, Hindi, French, German, Romansh, Russian, Polish, Italian, Swedish, Dutch,
          Finnish, Danish, Greek, Norwegian, Portuguese, Spanish);

}  // namespace sumlace
