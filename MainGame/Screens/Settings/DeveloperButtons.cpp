/*
 * Wires a block of test buttons to the managers that carry out their actions. The block belongs to
 * no particular panel: it looks up the panel it sits in whenever it needs the popup stack. The
 * buttons that act on a running game close that panel first and then call GameManager.
 */
#include "MainGame/Screens/Settings/DeveloperButtons.h"

#include "Host/Runtime/Application.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

HOST_COMPONENT(DeveloperButtons);

void DeveloperButtons::Bind(host::Binder& bind) {
    bind("BtnCheat", _btnCheat);
    bind("BtnCheatComplete", _btnCheatComplete);
    bind("BtnCheatAutoSolve", _btnCheatAutoSolve);
    bind("BtnCheatStopAutoSolve", _btnCheatStopAutoSolve);
    bind("BtnCheatLevelCheck", _btnCheatLevelCheck);
    bind("BtnCheatClearData", _btnCheatClearData);
    bind("BtnCheatRV", _btnCheatRV);
}

void DeveloperButtons::Awake() {
    _btnCheat->OnClick.Add(this, &DeveloperButtons::OnBtnCheatClick);
    _btnCheatComplete->OnClick.Add(this, &DeveloperButtons::OnCheatCompleteClick);
    _btnCheatAutoSolve->OnClick.Add(this, &DeveloperButtons::OnCheatAutoSolveClick);
    _btnCheatStopAutoSolve->OnClick.Add(this, &DeveloperButtons::OnCheatStopAutoSolveClick);
    _btnCheatLevelCheck->OnClick.Add(this, &DeveloperButtons::OnBtnLevelCheckClick);
    _btnCheatClearData->OnClick.Add(this, &DeveloperButtons::OnBtnClearDataClick);
    _btnCheatRV->OnClick.Add(this, &DeveloperButtons::OnBtnCheatRVClick);
}

void DeveloperButtons::RefreshVisibility() {
    // Product is read only at this moment, so a change to it shows after the next call.
    SetActive(!TestManager::Instance().Product);
}

UIController DeveloperButtons::Stack() const {
    // The result is dereferenced unchecked, so the block must be placed somewhere inside a
    // UIPanel.
    return Object().GetInParents<UIPanel>()->Controller();
}

void DeveloperButtons::OnBtnCheatClick() {
    Stack().PushPanel("PanelPopCheat", UILevel::PopUI, false);
}

void DeveloperButtons::OnCheatCompleteClick() {
    // The sheet is popped before the level is completed, so that it can't pop a panel which the
    // completion may open.
    Stack().PopPanel(false);
    CoinService::Instance().HideBanner();
    GameManager::Instance().CheatComplete();
}

void DeveloperButtons::OnCheatAutoSolveClick() {
    Stack().PopPanel(false);
    GameManager::Instance().CheatAutoSolve();
}

void DeveloperButtons::OnCheatStopAutoSolveClick() {
    Stack().PopPanel(false);
    GameManager::Instance().CheatStopAutoSolve();
}

void DeveloperButtons::OnBtnClearDataClick() {
    host::Application::QuitAndEraseData();
}

void DeveloperButtons::OnBtnCheatRVClick() {
    // A reference, so the flip below changes AdManager's own flag and the toast reports the new
    // state.
    bool& skipsAds = AdManager::Instance().CheatSkipAd;
    skipsAds = !skipsAds;
    ToastManager::Instance().ShowToast(skipsAds ? "跳过广告已开启" : "跳过广告已关闭");
}

}  // namespace sumlace
