#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace sumlace {

/// A row of a settings list with a switch or an arrow. No list uses it at present.
class CellSetting : public ViewController {
public:
    host::Handle<host::Text> TextContent;
    host::Handle<host::Button> BtnArrow;
    host::Handle<SwitchBase> Switch;

    void Bind(host::Binder& bind) override;
};

}  // namespace sumlace
