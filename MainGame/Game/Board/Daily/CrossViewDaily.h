#pragma once

#include "MainGame/Game/Board/CrossViewBase.h"

namespace sumlace {

/// The Daily grid, which notices when a fill turns cells Wrong that were not Wrong before.
class CrossViewDaily : public CrossViewBase {
public:
    void OnFillInLetterEvent(CellCrossGrid& grid, CellLetterGrid& fillInLetter) override;
};

}  // namespace sumlace
