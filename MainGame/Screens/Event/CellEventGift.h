#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/ViewController.h"

namespace sumlace {

/// A gift box beside the path, which is gone once it has been opened.
class CellEventGift : public ViewController {
public:
    void SetOpenState(bool isOpen);

    void Bind(host::Binder& bind) override;

private:
    host::Handle<host::SceneObject> _layoutCloseGift;
    host::Handle<host::SceneObject> _layoutOpenGift;
};

}  // namespace sumlace
