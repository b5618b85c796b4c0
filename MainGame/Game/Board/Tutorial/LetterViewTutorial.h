#pragma once

#include "MainGame/Game/Board/LetterViewBase.h"

namespace sumlace {

/// The tutorial's tray, which shows one or two tiles large and in the middle.
class LetterViewTutorial : public LetterViewBase {
public:
    bool CanDrag() const override;
    bool CanSelect() const override;

    /// On the screen; zero when the tray is empty.
    host::Vec2 GetFirstLetterPosition() const;

protected:
    int ResetGridLayoutCellSize() override;
};

}  // namespace sumlace
