#pragma once

#include "Host/Base/Handle.h"
#include "Host/Tween/Tween.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

struct TrophyTitleAdapterData {
    int Year = 0;
    int Month = 0;
    /// The trophy was won just now, and lights up before the player's eyes.
    bool playAnimation = false;
};

/// A month's trophy: in colour once it is won, and pewter until then.
class CellDailyTrophyTitle : public ViewController {
public:
    void SetDate(const TrophyTitleAdapterData& data);

    void Bind(host::Binder& bind) override;

private:
    void LightUp();

    host::Tween _lightUp;

    host::Handle<host::SceneObject> _layoutTrophy;
    host::Handle<ImgCommon> _imgTrophy;
    host::Handle<ImgCommon> _imgTrophyLock;
};

}  // namespace sumlace
