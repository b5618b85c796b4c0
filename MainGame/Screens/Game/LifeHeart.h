#pragma once

#include "Host/Runtime/Timers.h"
#include "MainGame/UI/Panel/ViewController.h"

namespace host {
class ClipPlayer;
}

namespace sumlace {

/// One life of the Daily challenge: a full heart, a grey one, and the break that leads from the first to the second.
class LifeHeart : public ViewController {
public:
    /// At once.
    void Show(bool isFull);
    /// Does nothing to a heart that is already lost.
    void Break();

    void Bind(host::Binder& bind) override;

private:
    bool _isFull = true;
    host::Timer _hideFull;
    host::Timer _showGray;

    host::Handle<host::SceneObject> _imgLife;
    host::Handle<host::SceneObject> _imgLifeGray;
    host::Handle<host::ClipPlayer> _rigoLife;
};

}  // namespace sumlace
