#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace host {
class Button;
}

namespace sumlace {

struct PanelPopLevelChooseGuideData : UIPanelData {};

/// Points out the difficulty button of the game screen, and leads to the chooser. A tap beside it dismisses it.
class PanelPopLevelChooseGuide : public Panel<PanelPopLevelChooseGuideData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnLanguageChange() override;
    void OnOpen() override;
    void OnOpenLevelChoose();
    void OnCloseGuide();

    host::Handle<host::Button> _btnBackdrop;
    host::Handle<BtnBase> _btnLevelChange;
    host::Handle<TextCommon> _textLevelIndex;
    host::Handle<host::SceneObject> _imgTutorialHand;
};

}  // namespace sumlace
