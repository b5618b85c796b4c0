#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/Data/Items/RewardData.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

class EventBadgeImage;

/// A reward in the middle of the screen, in turning rays: coins, hints or the event's badge.
class EventRewardLayer : public ViewController {
public:
    host::Handle<host::SceneObject> ImgRewardHintIcon;
    host::Handle<host::SceneObject> ImgRewardCoinIcon;
    host::Handle<EventBadgeImage> ImgRewardBadgeIcon;

    /// Shows the layer, and pops the reward up in it.
    void Show(const RewardData& reward);

    void Bind(host::Binder& bind) override;

private:
    void PopUp(host::SceneObject& icon);

    bool _isLightTurning = false;

    host::Handle<host::SceneObject> _imgLightBg;
    host::Handle<TextCommon> _textRewardCount;
};

}  // namespace sumlace
