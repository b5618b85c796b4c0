#pragma once

#include "MainGame/Screens/Dialogs/PanelPopUpdateData.h"
#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

/// Announces a new version. A forced update can't be dismissed.
class PanelPopUpdate : public Panel<PanelPopUpdateData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void OnBtnCloseClick();
    void OnVersionUpgradeClick();

    host::Handle<host::SceneObject> _rtContent;
    host::Handle<TextCommon> _textContent;
    host::Handle<BtnCommon> _btnUpdate;
};

}  // namespace sumlace
