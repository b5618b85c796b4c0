/*
 * Runs a popup that displays a coin reward and ends with coins flying to the banner. The claim
 * button closes the popup and starts the flight without paying anything, while OnCloseReward hides
 * the content and pays after a delay. Both ways meet in OnRewardCoin, which is static and so needs
 * nothing from a popup that is already gone.
 */
#include "MainGame/Screens/Event/PanelPopCoinReward.h"

#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Launch/VelkManager.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Data/Items/ItemUtil.h"
#include "MainGame/Screens/Event/EventRewardLayer.h"
#include "MainGame/UI/Anim/YAnim.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

// Sets the size of the animation only: a reward of "50" still sends 10 coins.
constexpr int FlyingCoins = 10;

PanelPopCoinRewardData Sample() {
    return {.RewardData = {ItemType::Coin, "50"}};
}

}  // namespace

SUMLACE_PANEL(PanelPopCoinReward, Sample);

void PanelPopCoinReward::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("LayoutUI", _layoutUI);
    bind("BtnGainReward", _btnGainReward);
}

void PanelPopCoinReward::OnInit() {
    _btnGainReward->OnClick.Add(this, &PanelPopCoinReward::OnBtnReward);
}

void PanelPopCoinReward::OnOpen() {
    _isRewarded = false;
    _btnGainReward->Animated();
    _layoutUI->Show(Data().RewardData);
}

void PanelPopCoinReward::OnClose() {
    CoinService::Instance().HideBanner();
}

void PanelPopCoinReward::OnBtnReward() {
    _btnGainReward->Interactable(false);
    host::EventBus::Send(GEvent_Game_Pause{});
    Controller().PopPanel(false);
    OnRewardCoin(FlyingCoins);
}

// The banner comes up for this popup, which counts as the top one until the frame ends.
void PanelPopCoinReward::OnRewardCoin(int coinCount) {
    CoinService::Instance().RefreshShowState(/*refresh=*/false);
    YAnim::PlayCoinCollectAnim(coinCount, [] { CoinService::Instance().HideBanner(); });
}

void PanelPopCoinReward::OnCloseReward() {
    // The flag is set and its old value tested in one step, so a second call before the next
    // OnOpen pays nothing.
    if (std::exchange(_isRewarded, true)) return;
    HideAllElement();

    const AdManager& ads = AdManager::Instance();
    const bool showsAd = ads.InterstitialLoaded() &&
                         ads.CheckShowInterstitialAvailable(InterstitialType::GameDone, /*checkAdLoaded=*/false);
    // VelkManager owns the delay instead of the popup, so the payment does not depend on the popup
    // staying open.
    host::Delay(VelkManager::Instance(), showsAd ? 0.5 : 0, [] {
        ItemUtil::AddConsumableItem(ItemType::Coin, GameConfig::CompleteRewardCoinCount, ItemWay::WatchRV);
        OnRewardCoin(GameConfig::CompleteRewardCoinCount);
    });
}

void PanelPopCoinReward::HideAllElement() {
    _btnGainReward->SetActive(false);
    _layoutUI->SetActive(false);
}

}  // namespace sumlace
