#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/UIController.h"
#include "MainGame/UI/Panel/ViewController.h"

namespace host {
class Button;
}

namespace sumlace {

/// The block of developer buttons on both settings sheets.
class DeveloperButtons : public ViewController {
public:
    /// Shows the block in a test build, and hides it in any other.
    void RefreshVisibility();

    void Bind(host::Binder& bind) override;

private:
    void Awake() override;
    UIController Stack() const;

    void OnBtnCheatClick();
    void OnCheatCompleteClick();
    void OnCheatAutoSolveClick();
    void OnCheatStopAutoSolveClick();
    void OnBtnLevelCheckClick() {}
    void OnBtnClearDataClick();
    void OnBtnCheatRVClick();

    host::Handle<host::Button> _btnCheat;
    host::Handle<host::Button> _btnCheatComplete;
    host::Handle<host::Button> _btnCheatAutoSolve;
    host::Handle<host::Button> _btnCheatStopAutoSolve;
    host::Handle<host::Button> _btnCheatLevelCheck;
    host::Handle<host::Button> _btnCheatClearData;
    host::Handle<host::Button> _btnCheatRV;
};

}  // namespace sumlace
