#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/ViewController.h"

namespace sumlace {

/// One star below a rank emblem.
class CellRankStar : public ViewController {
public:
    /// With `ani` the star keeps its look, for an animation to change.
    void Init(bool light, bool ani);
    /// Lights the star with its animation and sound, unless it is lit.
    void Upgrade();
    bool IsLight() const { return _isLight; }

    void Bind(host::Binder& bind) override;

private:
    void SetStarState();
    void PlayAnimation();

    bool _isLight = false;
    host::Handle<host::SceneObject> _imgCellRankStar;
    host::Handle<host::SceneObject> _cellRankStarAni;
};

}  // namespace sumlace
