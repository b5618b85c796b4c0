/*
 * Asks the event service at each opening for its text about local assets and shows it as it is, so
 * reopening the panel brings it up to date.
 */
#include "MainGame/Screens/Developer/PanelPopEventCheat.h"

#include "MainGame/Game/Event/EventService.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

SUMLACE_PANEL(PanelPopEventCheat);

void PanelPopEventCheat::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("TextAssetContent", _textAssetContent);
}

void PanelPopEventCheat::OnInit() {
    PopBase().BtnClose->OnClick.Add(this, &PanelPopEventCheat::CloseSelf);
}

void PanelPopEventCheat::OnOpen() {
    _textAssetContent->RefreshTextContent(EventService::Instance().GetLocalAssetCompletelyCheat());
}

}  // namespace sumlace
