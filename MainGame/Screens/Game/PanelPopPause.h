#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace host {
class Button;
}

namespace sumlace {

struct PanelPopPauseData : UIPanelData {};

/// Covers the board while the game is paused.
class PanelPopPause : public Panel<PanelPopPauseData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnBtnCloseClick();

    host::Handle<host::Button> _btnClose;
};

}  // namespace sumlace
