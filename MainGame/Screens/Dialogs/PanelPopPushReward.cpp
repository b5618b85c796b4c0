#include "MainGame/Screens/Dialogs/PanelPopPushReward.h"

#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Data/Items/ItemUtil.h"
#include "MainGame/UI/Anim/YAnim.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

constexpr int FlyingCoinCount = 10;

PanelPopPushRewardData SampleData() {
    return {.strDes = "Thank you for playing! Here are some coins for your next hints.", .CoinValue = 100};
}

}  // namespace

SUMLACE_PANEL(PanelPopPushReward, SampleData);

void PanelPopPushReward::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("TxtCoinCount", _txtCoinCount);
    bind("RTDes", _rtDes);
    bind("TxtDes", _txtDes);
    bind("BtnClaim", _btnClaim);
}

void PanelPopPushReward::OnInit() {
    _btnClaim->OnClick.Add(this, &PanelPopPushReward::OnClaimClick);
}

void PanelPopPushReward::OnOpen() {
    _txtCoinCount->RefreshTextContent("x" + std::to_string(Data().CoinValue));
    _txtDes->RefreshTextContent(Data().strDes);
    _rtDes->SetActive(!Data().strDes.empty());
}

void PanelPopPushReward::OnClaimClick() {
    if (std::exchange(_isClaim, true)) return;
    SoundManager::PlaySound("click");
    // The banner keeps the old total, and counts up as the coins arrive.
    CoinService::Instance().RefreshShowState(/*refresh=*/false);
    ItemUtil::AddConsumableItem(ItemType::Coin, Data().CoinValue, Data().ItemWay);
    YAnim::PlayCoinCollectAnim(FlyingCoinCount, [popup = host::Handle<UIPanel>(this)] {
        // Set by what lies beneath rather than hidden: the push may have come over a screen that shows the banner.
        CoinService::Instance().RefreshShowState(/*refresh=*/true, /*under=*/true);
        if (popup) popup->CloseSelf();
    });
}

}  // namespace sumlace
