/*
 * Shows a gift that opens with a clip and, once claimed, lets coins fly before the popup closes.
 * OnOpen writes the amount and starts the clip. OnBtnClaimClick hides the gift and leaves the
 * closing to the end of the animation.
 */
#include "MainGame/Screens/Event/PanelPopEventGift.h"

#include "Host/Effects/ClipPlayer.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/UI/Anim/YAnim.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

// Does not follow the amount: a gift of "120" reads "+120", yet 20 coins fly.
constexpr int FlyingCoins = 20;

PanelPopEventGiftData Sample() {
    return {.eventRewardGift = {ItemType::Coin, "120"}};
}

}  // namespace

SUMLACE_PANEL(PanelPopEventGift, Sample);

void PanelPopEventGift::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("LayoutReward", _layoutReward);
    bind("ImgLightBg", _imgLightBg);
    bind("TextRewardCount", _textRewardCount);
    bind("BtnClaim", _btnClaim);
}

void PanelPopEventGift::OnInit() {
    _btnClaim->OnClick.Add(this, &PanelPopEventGift::OnBtnClaimClick);
    YAnim::SelfRotateLoop2D(*_imgLightBg, YAnim::Diraction::clockwise, 60);
}

void PanelPopEventGift::OnOpen() {
    _textRewardCount->RefreshTextContent("+" + Data().eventRewardGift.ItemParam);
    StartOpenGift();
}

// The banner keeps clear of the card as the opening leaves it.
void PanelPopEventGift::OnShow() {
    CoinService::Instance().RefreshShowState();
}

void PanelPopEventGift::OnClose() {
    CoinService::Instance().HideBanner();
}

void PanelPopEventGift::StartOpenGift() {
    // A claim switches this object off, so it has to be on again before the clip plays.
    _layoutReward->SetActive(true);
    _layoutReward->Play("open");
}

void PanelPopEventGift::OnBtnClaimClick() {
    _layoutReward->SetActive(false);
    YAnim::PlayCoinCollectAnim(FlyingCoins, [popup = host::Handle(this)] {
        if (popup) popup->CloseSelf();
    });
}

}  // namespace sumlace
