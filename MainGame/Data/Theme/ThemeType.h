#pragma once

#include "Host/Base/Enum.h"

namespace sumlace {

/// No screen offers ThemeGreen; only an old save file can select it.
HOST_ENUM(ThemeType, ThemeWhite, ThemeDark, ThemeGreen);

}  // namespace sumlace
