#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

/// An entry of the full-screen settings sheet.
class CellSettingContent : public ViewController {
public:
    host::Handle<BtnBase> BtnSetting;
    host::Handle<TextCommon> TextTitle;
    host::Handle<ImgCommon> ImgIcon;

    void Bind(host::Binder& bind) override;
};

}  // namespace sumlace
