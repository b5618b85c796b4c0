#pragma once

#include "MainGame/UI/Panel/ViewController.h"

namespace host {
class Text;
}

namespace sumlace {

/// The heading of a section in the sample list.
class CellSection : public ViewController {
public:
    host::Handle<host::Text> TextBase;

    void Bind(host::Binder& bind) override;
};

}  // namespace sumlace
