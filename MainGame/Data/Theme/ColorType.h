#pragma once

#include "Host/Base/Enum.h"

namespace sumlace {

/// The colour roles. UIConfig has their values, and ThemeService their counterparts in the other themes.
HOST_ENUM(ColorType, None, PrimaryMain, PrimaryVice, QuestionMain, QuestionVice, WrongMain, WrongVice, CorrectMain,
          CorrectVice, BgMain, BgVice, ItemMainLight, ItemMainDark, ItemViceDark, Placeholder, ItemMidDark,
          ItemViceLight, DataReduce, DataIncrease, ItemMidLight, ShadowMain, Finished, DarkQuestionVice,
          DarkQuestionMain, DarkCorrectMain, DarkBgMain, DarkItemViceDark, DarkItemViceLight, DarkPlaceHolder,
          GreenMain, GreenCorrectMain, GreenBgMain, GreenItemViceDark, GreenItemViceLight, HighLight);

}  // namespace sumlace
