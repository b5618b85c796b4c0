#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/ImgCommon.h"

namespace sumlace {

/// A star that can be shown lit.
class BtnStar : public ViewController {
public:
    host::Handle<ImgCommon> ImgLight;

    void Bind(host::Binder& bind) override;
};

}  // namespace sumlace
