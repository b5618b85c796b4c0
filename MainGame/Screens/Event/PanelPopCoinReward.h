#pragma once

#include "MainGame/Data/Items/RewardData.h"
#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

class EventRewardLayer;

struct PanelPopCoinRewardData : UIPanelData {
    sumlace::RewardData RewardData;
};

/// Shows coins that have already been paid, and lets them fly into the banner.
class PanelPopCoinReward : public Panel<PanelPopCoinRewardData> {
public:
    /// The way out for a template without a Claim button: pays the basic reward, once.
    void OnCloseReward();

    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    void OnBtnReward();
    static void OnRewardCoin(int coinCount);
    void HideAllElement();

    bool _isRewarded = false;

    host::Handle<EventRewardLayer> _layoutUI;
    host::Handle<BtnCommon> _btnGainReward;
};

}  // namespace sumlace
