#pragma once

#include "MainGame/Data/Items/RewardData.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class ClipPlayer;
}

namespace sumlace {

struct PanelPopEventGiftData : UIPanelData {
    RewardData eventRewardGift;
};

/// A gift box that shakes and bursts open on its coins. It pays nothing itself.
class PanelPopEventGift : public Panel<PanelPopEventGiftData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void OnShow() override;
    void OnClose() override;

    void StartOpenGift();
    void OnBtnClaimClick();

    host::Handle<host::ClipPlayer> _layoutReward;
    host::Handle<host::SceneObject> _imgLightBg;
    host::Handle<TextCommon> _textRewardCount;
    host::Handle<BtnCommon> _btnClaim;
};

}  // namespace sumlace
