/*
 * Offers a restart or one more life, and reports the chosen way as an event before acting on it. A
 * restart passes through an interstitial; coins and a rewarded video both end in
 * PlayOnWithOneLife.
 */
#include "MainGame/Screens/Daily/PanelPopDailyRestart.h"

#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Items/ItemUtil.h"
#include "MainGame/Screens/Common/Navigation.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

using host::EventBus::Send;

SUMLACE_PANEL(PanelPopDailyRestart);

void PanelPopDailyRestart::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("BtnRestart", _btnRestart);
    bind("BtnCoinRestart", _btnCoinRestart);
    bind("BtnRVRestart", _btnRVRestart);
}

void PanelPopDailyRestart::OnInit() {
    _btnRestart->OnClick.Add(this, &PanelPopDailyRestart::OnBtnRestartClick);
    _btnCoinRestart->OnClick.Add(this, &PanelPopDailyRestart::OnBtnCoinRestartClick);
    _btnCoinRestart->TextTitle->RefreshTextContent(std::to_string(GameConfig::DailyRestartCoinCount));
    _btnRVRestart->AddRewardedVideoListener(
        RewardedVideoType::DailyAddLife, [this](bool isRewarded) { OnVideoWatched(isRewarded); },
        /*haveAdAnimal=*/true);
}

void PanelPopDailyRestart::OnOpen() {
    Send<GEvent_Open_Daily_Restart_Panel>();
    ShowAffordableWay();
}

// Shows exactly one of the two ways to a life: coins when the balance covers the price, even if
// just so, and otherwise the video.
void PanelPopDailyRestart::ShowAffordableWay() {
    const bool canPay = ItemUtil::GetItemCount(ItemType::Coin) >= GameConfig::DailyRestartCoinCount;
    _btnCoinRestart->SetActive(canPay);
    _btnRVRestart->SetActive(!canPay);
}

void PanelPopDailyRestart::OnBtnRestartClick() {
    // Holds its own copy of the controller rather than the panel, because it is run later by
    // AfterInterstitial.
    const auto restart = [popup = Controller()] {
        Send(GEvent_Daily_Restart_Way{DailyRestartWay::restart});
        Send<GEvent_Game_Restart>();
        popup.PopPanel(false);
    };
    Navigation::AfterInterstitial(*this, restart, InterstitialType::DailyRestart);
}

void PanelPopDailyRestart::OnBtnCoinRestartClick() {
    // If the coins can't be taken, no life is given and the buttons are chosen anew from the
    // present balance.
    if (!ItemUtil::UseItemCount(ItemType::Coin, GameConfig::DailyRestartCoinCount)) return ShowAffordableWay();
    Send(GEvent_Daily_Restart_Way{DailyRestartWay::coins});
    PlayOnWithOneLife();
}

void PanelPopDailyRestart::OnVideoWatched(bool isRewarded) {
    Send(GEvent_Daily_Restart_Way{DailyRestartWay::rv});
    // A video that ends without a reward leaves the popup open, so the player can choose again.
    if (isRewarded) PlayOnWithOneLife();
}

void PanelPopDailyRestart::PlayOnWithOneLife() {
    Send<GEvent_Game_Daily_Add_Life>();
    Controller().PopPanel(false);
}

}  // namespace sumlace
