#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace host {
class Toggle;
}

namespace sumlace {

/// A row with a check box, for a list of topics. The feedback form has no such list at present.
class CellFeedback : public ViewController {
public:
    host::Handle<TextBase> TextTitle;
    host::Handle<host::Toggle> ToggleCheck;

    void Bind(host::Binder& bind) override;
};

}  // namespace sumlace
