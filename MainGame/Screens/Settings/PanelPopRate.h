#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace host {
class CanvasGroup;
}

namespace sumlace {

class MessageField;

struct PanelPopRateData : UIPanelData {};

/// Asks for a rating. Five stars lead to the store; fewer turn the popup into a short feedback form.
class PanelPopRate : public Panel<PanelPopRateData> {
public:
    void Load(host::Attributes& attributes) override;
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void DealRateResult(int count);
    void TurnIntoForm();

    void OnBtnCloseClick();
    void OnBtnSubmitClick();

    bool _isDealRate = false;
    float _rateUsDelay = 0.5f;
    float _firstActionTime = 0.5f;
    float _secondActionTime = 0.5f;

    host::Handle<host::CanvasGroup> _question;
    host::Handle<SlideCommon> _layoutStar;
    host::Handle<host::CanvasGroup> _form;
    host::Handle<MessageField> _message;
    host::Handle<BtnCommon> _btnSubmit;
};

}  // namespace sumlace
