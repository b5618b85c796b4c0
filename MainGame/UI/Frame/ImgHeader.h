#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/BtnBase.h"

namespace sumlace {

/// A screen's top bar with a back button and a title.
class ImgHeader : public ViewController {
public:
    host::Handle<BtnBase> BtnBack;
    host::Handle<TextCommon> TextTitle;

    void Bind(host::Binder& bind) override;
};

}  // namespace sumlace
