#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/BtnBase.h"

namespace sumlace {

/// The frame of a popup: the card, its title row and the close button. The template "PopupFrame" themes them.
class PanelPopBase : public ViewController {
public:
    host::Handle<ImgCommon> ImgPopBehand;
    host::Handle<host::SceneObject> RTTitleBg;
    host::Handle<TextCommon> TextTitle;
    host::Handle<BtnBase> BtnClose;

    void Bind(host::Binder& bind) override;
};

}  // namespace sumlace
