#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelPopNotificationData : UIPanelData {};

/// Asks for the permission to send notifications. Nothing opens it, and the coins that it shows are not paid.
class PanelPopNotification : public Panel<PanelPopNotificationData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool focus) override;
    void OnGrantClick();
    void CloseOnNextClick();
    void GrantSuccess() { CloseSelf(); }

    host::Handle<BtnCommon> _btnNotification;
    host::Handle<TextCommon> _textCoin;
};

}  // namespace sumlace
