#pragma once

#include <functional>

#include "MainGame/Game/Board/GameViewBase.h"

namespace sumlace {

/// The Daily board: it reports the fills that cost a life, and is never saved.
class GameViewDaily : public GameViewBase {
public:
    /// With the number of cells that the fill turned Wrong.
    std::function<void(int)> FailFillInEvent;

    /// A locked board takes neither the pointer nor hints.
    void SetLocked(bool isLocked);

    void UseHint() override;
    bool HasHintMove() const override;
    void OnGameSaveDataEvent() override {}
    void Bind(host::Binder& bind) override;

protected:
    void DestroyEvent() override;

private:
    host::Handle<host::CanvasGroup> _input;
};

}  // namespace sumlace
