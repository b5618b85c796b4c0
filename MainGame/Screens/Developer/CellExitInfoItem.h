#pragma once

#include <string>

#include "MainGame/UI/Panel/ViewController.h"

namespace host {
class Text;
}

namespace sumlace {

/// One line of the exit reason viewer.
class CellExitInfoItem : public ViewController {
public:
    void SetData(std::string text, bool isRed);

    void Bind(host::Binder& bind) override;

private:
    host::Handle<host::Text> _txtLable;
};

}  // namespace sumlace
