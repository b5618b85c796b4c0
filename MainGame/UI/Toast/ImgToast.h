#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/ImgCommon.h"
#include "MainGame/UI/Widgets/TextBase.h"

namespace sumlace {

/// The view of the toast.
class ImgToast : public ViewController {
public:
    /// Holds the bubble at its top; moving it moves the toast.
    host::Handle<host::SceneObject> ToastArea;
    host::Handle<ImgCommon> ImgToastBg;
    host::Handle<TextBase> TextContent;

    void Bind(host::Binder& bind) override;
};

}  // namespace sumlace
