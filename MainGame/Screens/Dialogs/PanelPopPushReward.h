#pragma once

#include "MainGame/Screens/Dialogs/PanelPopPushRewardData.h"
#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

/// Pays the coins of a push message. Claiming is the only way out.
class PanelPopPushReward : public Panel<PanelPopPushRewardData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void OnClaimClick();

    host::Handle<TextCommon> _txtCoinCount;
    host::Handle<host::SceneObject> _rtDes;
    host::Handle<TextCommon> _txtDes;
    host::Handle<BtnCommon> _btnClaim;
    bool _isClaim = false;
};

}  // namespace sumlace
