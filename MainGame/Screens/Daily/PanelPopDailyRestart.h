#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelPopDailyRestartData : UIPanelData {};

/// A Daily level is out of lives: start it again, or get one more life for coins or, lacking those, for a video.
class PanelPopDailyRestart : public Panel<PanelPopDailyRestartData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void ShowAffordableWay();
    void OnBtnRestartClick();
    void OnBtnCoinRestartClick();
    void OnVideoWatched(bool isRewarded);
    void PlayOnWithOneLife();

    host::Handle<BtnCommon> _btnRestart;
    host::Handle<BtnCommon> _btnCoinRestart;
    host::Handle<BtnCommon> _btnRVRestart;
};

}  // namespace sumlace
