#pragma once

#include <vector>

#include "MainGame/Core/Util/DateTime.h"
#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

class CellDailyLevel;
class TrophyTitleAdapter;

struct PanelDailyLevelData : UIPanelData {
    /// The day to show; one that can't be played becomes the nearest that can.
    DateTime InitTime;
    /// Selects the latest open day of that month instead.
    bool ChangeLevel = false;
    /// The day was solved just now, and its done mark is played.
    bool ShowFinishLevel = false;
    /// The same for the month's trophy.
    bool ShowFinishTrophy = false;
};

/// The calendar of the Daily challenge: a month of days to choose from, below that month's trophy.
class PanelDailyLevel : public Panel<PanelDailyLevelData> {
public:
    /// Turns to the month at which the trophy strip stands.
    void RefreshNowSelectDateByScroll();

    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnLanguageChange() override;
    void OnOpen() override;

    void PlayOpening();
    /// The latest day of that month that is past and still open.
    DateTime GetSelectDate(int year, int month) const;
    /// Counts months from the calendar's first, as the trophy strip does.
    int MonthIndex(DateTime date) const;
    bool HasMonth(int index) const { return index >= 0 && index <= MonthIndex(_today); }
    void SelectMonth(int index);
    void TurnMonth(int step);
    void RefreshCalendar();
    void RefreshCalendarBtn();
    void RefreshTrophy(bool playAnimation);

    void OnDailyLevelClick(CellDailyLevel& cell);
    void OnBtnLeftMonthClick() { TurnMonth(-1); }
    void OnBtnRightMonthClick() { TurnMonth(1); }
    void OnBtnPlayClick();
    void OnBtnBackClick();
    void OnBtnTrophyClick();

    DateTime _minDailyDate;
    /// The last day that can be played: today, or the end of the calendar once that is past.
    DateTime _today;
    DateTime _nowSelectDate;
    host::Handle<CellDailyLevel> _nowSelectCellDailyLevel;
    bool _canChangeMonthFlag = false;
    host::Tween _opening;

    /// Six weeks in reading order, each from Sunday.
    std::vector<host::Handle<CellDailyLevel>> _dailyLevels;
    std::vector<host::Handle<TextCommon>> _weekdays;
    host::Handle<TrophyTitleAdapter> _loopTrophyAdapter;
    host::Handle<host::SceneObject> _imgLightBack;
    host::Handle<host::SceneObject> _imgLightFront;
    host::Handle<host::SceneObject> _effTrophyStars;
    host::Handle<TextCommon> _textDailyTitle;
    host::Handle<BtnBase> _btnBack;
    host::Handle<BtnBase> _btnTrophy;
    host::Handle<BtnBase> _btnLeft;
    host::Handle<BtnBase> _btnRight;
    host::Handle<BtnCommon> _btnPlay;
};

}  // namespace sumlace
