/*
 * Uses one canvas group as the lock of the board: blocking its raycasts stops the pointer, and the
 * hint methods read the same flag, so there is no second state to keep in step.
 */
#include "MainGame/Game/Board/Daily/GameViewDaily.h"

#include "Host/Scene/CanvasGroup.h"
#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(GameViewDaily);

void GameViewDaily::Bind(host::Binder& bind) {
    GameViewBase::Bind(bind);
    bind(".", _input);
}

void GameViewDaily::SetLocked(bool isLocked) {
    _input->SetBlocksRaycasts(!isLocked);
}

void GameViewDaily::UseHint() {
    if (_input->BlocksRaycasts()) GameViewBase::UseHint();
}

bool GameViewDaily::HasHintMove() const {
    return _input->BlocksRaycasts() && GameViewBase::HasHintMove();
}

void GameViewDaily::DestroyEvent() {
    GameViewBase::DestroyEvent();
    FailFillInEvent = nullptr;
}

}  // namespace sumlace
