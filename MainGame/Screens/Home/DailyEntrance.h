#pragma once

#include "Host/Base/Handle.h"
#include "Host/Scene/Component.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

/// The home screen's card for the Daily puzzle: today's date, or a tick once it is solved.
class DailyEntrance : public host::Component {
public:
    void Bind(host::Binder& bind) override;

    void RefreshDailyEntranceLayout();
    /// What the card shows, which may be yesterday's news after midnight.
    bool ShowsDone() const { return _showsDone; }

private:
    static bool CheckDailyFinish();

    host::Handle<TextCommon> _textMonth;
    host::Handle<TextCommon> _textDay;
    host::Handle<TextCommon> _textDailyPlay;
    host::Handle<host::SceneObject> _imgDailyCheck;
    host::Handle<host::SceneObject> _imgRing;
    host::Handle<host::SceneObject> _imgDailyRedDot;
    bool _showsDone = false;
};

}  // namespace sumlace
