#pragma once

#include "Host/Base/Handle.h"
#include "Host/Scene/Component.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

/// The home screen's card for the running event: its picture, the time left, and an owl that stays awake while
/// levels remain. It hides itself when there is no event for this player.
class EventEntrance : public host::Component {
public:
    void Bind(host::Binder& bind) override;

    void RefreshEventEntranceLayout();
    void RefreshEventRemainTime();

private:
    void ShowPicture();
    void ShowLevelsRemain(bool remain);

    host::Handle<ImgCommon> _imgEventBg;
    host::Handle<ImgCommon> _imgIcon;
    host::Handle<host::SceneObject> _imgStaticOwl;
    host::Handle<host::SceneObject> _iconRigo;
    host::Handle<host::SceneObject> _imgEventRedDot;
    host::Handle<TextCommon> _textEventPlay;
    host::Handle<TextCommon> _textTime;
};

}  // namespace sumlace
