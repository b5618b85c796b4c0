#pragma once

#include <functional>

#include "Host/Base/Handle.h"
#include "Host/Tween/Tween.h"
#include "MainGame/Core/Util/DateTime.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

struct CellDailyLevelData {
    /// False for the blanks before the first and after the last day of the month.
    bool isDate = false;
    bool isLock = false;
    bool isComplete = false;
    bool isSelect = false;
    DateTime dateTime;
};

/// One day of the calendar.
class CellDailyLevel : public ViewController {
public:
    /// Called for a tap on a day that isn't locked.
    std::function<void(CellDailyLevel&)> ClickDateEvent;

    const CellDailyLevelData& Data() const { return _data; }
    void SetData(const CellDailyLevelData& data);
    void SetSelect(bool isSelect);
    void ResetToDefault() { SetData({}); }
    void OnDailyClick();
    /// Shows a completed day as open once more, and turns its number into the done mark.
    host::Tween PlayFinish();

    void Bind(host::Binder& bind) override;

private:
    void Awake() override;
    bool TakesTaps() const { return _data.isDate && !_data.isLock; }

    CellDailyLevelData _data;

    host::Handle<host::SceneObject> _layoutDate;
    host::Handle<host::SceneObject> _imgSelectBg;
    host::Handle<host::SceneObject> _imgFinishBg;
    host::Handle<host::SceneObject> _imgFinishSelect;
    host::Handle<BtnBase> _btnDaily;
};

}  // namespace sumlace
