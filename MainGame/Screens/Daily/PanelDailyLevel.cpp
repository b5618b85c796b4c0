/*
 * Shows one month of daily levels as a grid of cells, with a strip of monthly trophies that turns
 * together with it. OnOpen settles the range of playable days first, then the selected day, then
 * paints the grid and the strip, and last plays the opening animations. The selected date drives
 * the rest: the shown month, the arrows, the title and the play button are derived from it. Arrows
 * go through TurnMonth and strip scrolling through RefreshNowSelectDateByScroll, and both meet in
 * SelectMonth, which picks a day and repaints.
 */
#include "MainGame/Screens/Daily/PanelDailyLevel.h"

#include <algorithm>
#include <cmath>

#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/Game/Daily/TrophyService.h"
#include "MainGame/Screens/Common/Navigation.h"
#include "MainGame/Screens/Daily/CellDailyLevel.h"
#include "MainGame/Screens/Daily/TrophyTitleAdapter.h"
#include "MainGame/Screens/Home/PanelHome.h"
#include "MainGame/Screens/Statistics/PanelPopStatistics.h"
#include "MainGame/UI/Anim/YAnim.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

// Five rows are too few: a month of 31 days that starts on a Saturday puts its last day at index 6
// + 31 - 1 = 36, in the sixth row.
constexpr int WeeksShown = 6;
// The language keys number Sunday 7, while the grid has it in column 0.
constexpr int Sunday = 7;
constexpr float ScrollDuration = 0.2f;
// How long the trophy's page keeps its animation flag before it is refreshed without it.
constexpr float TrophyReplaySeconds = 1.5f;
constexpr float BackLightSpeed = 10;
constexpr float FrontLightSpeed = 22;

DateTime FirstOfMonth(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

// Leaves gaps among the finished days, so the calendar should select the day three days ago,
// unless the month began after it.
PanelDailyLevelData Sample() {
    const DateTime today = Util::GetDailyNowDate();
    for (const int daysAgo : {0, 1, 2, 5, 6, 9}) DailyService::Instance().SetDailyDateComplete(today.AddDays(-daysAgo));
    return {.InitTime = today, .ChangeLevel = true};
}

}  // namespace

SUMLACE_PANEL(PanelDailyLevel, Sample);

void PanelDailyLevel::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    // The weeks must be bound in this order, because RefreshCalendar finds a day's cell by its
    // index alone.
    for (int week = 1; week <= WeeksShown; ++week) bind.Children(Util::Format("Week{0}", week), _dailyLevels);
    bind.Children("LayoutWeekdays", _weekdays);
    bind("LoopTrophyAdapter", _loopTrophyAdapter);
    bind("ImgLightBack", _imgLightBack);
    bind("ImgLightFront", _imgLightFront);
    bind("eff_event_coins_star", _effTrophyStars);
    bind("TextDailyTitle", _textDailyTitle);
    bind("BtnBack", _btnBack);
    bind("BtnTrophy", _btnTrophy);
    bind("BtnLeft", _btnLeft);
    bind("BtnRight", _btnRight);
    bind("BtnPlay", _btnPlay);
}

void PanelDailyLevel::OnInit() {
    for (const auto& cell : _dailyLevels) {
        cell->ClickDateEvent = [this](CellDailyLevel& tapped) { OnDailyLevelClick(tapped); };
    }
    _btnBack->OnClick.Add(this, &PanelDailyLevel::OnBtnBackClick);
    _btnTrophy->OnClick.Add(this, &PanelDailyLevel::OnBtnTrophyClick);
    _btnLeft->OnClick.Add(this, &PanelDailyLevel::OnBtnLeftMonthClick);
    _btnRight->OnClick.Add(this, &PanelDailyLevel::OnBtnRightMonthClick);
    _btnPlay->OnClick.Add(this, &PanelDailyLevel::OnBtnPlayClick);
    YAnim::SelfRotateLoop2D(*_imgLightBack, YAnim::Diraction::anticlockwise, BackLightSpeed);
    YAnim::SelfRotateLoop2D(*_imgLightFront, YAnim::Diraction::clockwise, FrontLightSpeed);
}

void PanelDailyLevel::OnLanguageChange() {
    for (int column = 0; column < std::ssize(_weekdays); ++column) {
        _weekdays[column]->RefreshLocalizationText(Util::WeekToLanguageKey(column == 0 ? Sunday : column));
    }
    // Before the first RefreshCalendar there is no selected cell, and the button's state is read
    // from it.
    if (_nowSelectCellDailyLevel) RefreshCalendarBtn();
}

void PanelDailyLevel::OnOpen() {
    // An opening still under way is finished first, so that its callbacks don't act on the month
    // about to be shown.
    _opening.Complete();
    // A day that a full disk kept from the calendar would be offered again, and paid twice.
    DailyService::Instance().CatchUp();
    // Both ends of the range come before all else here, since choosing a day and counting months
    // depend on them.
    _minDailyDate = DailyService::Instance().StringToDate(GameConfig::MIN_DAILY_DATE());
    _today = Util::GetDailyNowDate();
    // The time of day is dropped because cells hold plain dates and the selection is matched with
    // ==.
    _nowSelectDate = std::clamp(Data().InitTime.Date(), _minDailyDate, _today);
    if (Data().ChangeLevel) _nowSelectDate = GetSelectDate(_nowSelectDate.Year(), _nowSelectDate.Month());
    RefreshCalendar();
    RefreshTrophy(Data().ShowFinishTrophy);
    // At once: the strip keeps a jump asked for before it has measured itself, so there is no first frame on the
    // wrong month.
    _loopTrophyAdapter->ScrollTo(MonthIndex(_nowSelectDate));
    PlayOpening();
}

// Chains the done mark, the trophy and the release of the arrows, in that order. With neither
// animation requested, the arrows work from the start. The grid must be filled already, as the
// cells' data tells which one to animate.
void PanelDailyLevel::PlayOpening() {
    _canChangeMonthFlag = !Data().ShowFinishLevel && !Data().ShowFinishTrophy;
    const host::Sequence opening(this);
    if (Data().ShowFinishLevel) {
        for (const auto& cell : _dailyLevels) {
            // The solved day is looked up by InitTime and not by the selection, which ChangeLevel
            // may have moved to another day.
            if (cell->Data().isComplete && cell->Data().dateTime == Data().InitTime) opening.Append(cell->PlayFinish());
        }
    }
    if (Data().ShowFinishTrophy) {
        opening.AppendCallback([this] { RefreshTrophy(/*playAnimation=*/true); })
            .AppendInterval(TrophyReplaySeconds)
            // Or it would light up again whenever the player turns back to this month.
            .AppendCallback([this] { RefreshTrophy(/*playAnimation=*/false); });
    }
    _opening = opening.AppendCallback([this] { _canChangeMonthFlag = true; });
}

// Walks back from the month's end and takes the first unfinished day before today. If today is the
// 10th and the 8th and 9th are done, the result is the 7th. With no such day left it falls back to
// today, or to the last day of an earlier month, even if that is finished.
DateTime PanelDailyLevel::GetSelectDate(int year, int month) const {
    const std::vector<int> completed = DailyService::Instance().GetFinishedDaysList(year, month);
    const int length = DateTime::DaysInMonth(year, month);
    for (int day = length; day >= 1; --day) {
        const DateTime date(year, month, day);
        if (date < _today && date >= _minDailyDate && std::ranges::count(completed, day) == 0) return date;
    }
    return std::min(DateTime(year, month, length), _today);
}

// From a calendar starting in November 2023, February 2024 gives 1 * 12 + 2 - 11 = 3. The day of
// the month plays no part.
int PanelDailyLevel::MonthIndex(DateTime date) const {
    return (date.Year() - _minDailyDate.Year()) * 12 + date.Month() - _minDailyDate.Month();
}

// Leaves the strip where it is, so a scroll can call this without being moved by its own effect.
void PanelDailyLevel::SelectMonth(int index) {
    const DateTime month = _minDailyDate.AddMonths(index);
    _nowSelectDate = GetSelectDate(month.Year(), month.Month());
    RefreshCalendar();
}

void PanelDailyLevel::TurnMonth(int step) {
    const int index = MonthIndex(_nowSelectDate) + step;
    // The arrows are ignored while the opening plays, and so is a step beyond either end.
    if (!_canChangeMonthFlag || !HasMonth(index)) return;
    SelectMonth(index);
    _loopTrophyAdapter->SmoothScrollTo(index, ScrollDuration);
}

// Turns scroll progress into a page: with 4 pages, 0.3 gives ceil(1.2) = 2 and so index 1. The
// lower bound of 1 makes progress 0 the first page rather than -1. At least one page must exist,
// or the clamp has no valid range.
void PanelDailyLevel::RefreshNowSelectDateByScroll() {
    const int count = _loopTrophyAdapter->ItemCount();
    const int index =
        std::clamp(static_cast<int>(std::ceil(_loopTrophyAdapter->ScrollProgress() * count)), 1, count) - 1;
    // Within the same month nothing is repainted, as SelectMonth would replace the day the player
    // chose.
    if (index != MonthIndex(_nowSelectDate)) SelectMonth(index);
}

void PanelDailyLevel::RefreshCalendar() {
    const DateTime first = FirstOfMonth(_nowSelectDate);
    _btnLeft->SetActive(HasMonth(MonthIndex(first) - 1));
    _btnRight->SetActive(HasMonth(MonthIndex(first) + 1));
    _effTrophyStars->SetActive(TrophyService::Instance().IsWon(first.Year(), first.Month()));

    // Cells before the 1st and after the last day get no data below, so they must be cleared of
    // the previous month.
    for (const auto& cell : _dailyLevels) cell->ResetToDefault();
    const std::vector<int> completed = DailyService::Instance().GetFinishedDaysList(first.Year(), first.Month());
    for (DateTime date = first; date.Month() == first.Month(); date = date.AddDays(1)) {
        // If the 1st is a Wednesday, weekday 3, it lands at index 3 and the 31st at index 33.
        const auto& cell = _dailyLevels.at(first.DayOfWeek() + date.Day() - 1);
        const bool isOutOfRange = date > _today || date < _minDailyDate;
        const bool isPlayed = std::ranges::count(completed, date.Day()) > 0;
        cell->SetData({.isDate = true,
                       .isLock = isOutOfRange,
                       .isComplete = isPlayed,
                       .isSelect = date == _nowSelectDate,
                       .dateTime = date});
        // The selected date lies in the month being painted, so one cell always matches and the
        // old month's cell is let go.
        if (date == _nowSelectDate) _nowSelectCellDailyLevel = cell;
    }
    RefreshCalendarBtn();
}

// Needs a selected cell. A finished day turns the button gray and disables it, so it can't be
// played again from here.
void PanelDailyLevel::RefreshCalendarBtn() {
    _textDailyTitle->RefreshTextContent(
        Util::Format("{0} {1}", Util::MonthToString(_nowSelectDate.Month()), _nowSelectDate.Year()));
    const bool isComplete = _nowSelectCellDailyLevel->Data().isComplete;
    _btnPlay->Interactable(!isComplete);
    _btnPlay->RefreshBtnBg(isComplete ? BtnBgType::BtnBgGray : BtnBgType::BtnBgPrimary);
    _btnPlay->TextTitle->RefreshLocalizationText(isComplete ? GLanguageKey::daily_level_completed
                                                            : GLanguageKey::daily_level_play);
}

// Rebuilds the strip from the first month to today's, so a page's position equals its MonthIndex.
// The animation flag goes to the selected month alone.
void PanelDailyLevel::RefreshTrophy(bool playAnimation) {
    std::vector<TrophyTitleAdapterData> months;
    for (int index = 0; HasMonth(index); ++index) {
        const DateTime month = _minDailyDate.AddMonths(index);
        months.push_back({month.Year(), month.Month(), playAnimation && index == MonthIndex(_nowSelectDate)});
    }
    _loopTrophyAdapter->RefreshData(std::move(months));
}

// Moves the mark between two cells without repainting the grid. The old cell must be unmarked
// before the handle is replaced.
void PanelDailyLevel::OnDailyLevelClick(CellDailyLevel& cell) {
    if (cell.Data().isSelect) return;
    _nowSelectCellDailyLevel->SetSelect(false);
    cell.SetSelect(true);
    _nowSelectCellDailyLevel = &cell;
    _nowSelectDate = cell.Data().dateTime;
    RefreshCalendarBtn();
}

void PanelDailyLevel::OnBtnPlayClick() {
    Navigation::PlayDaily(*this, _nowSelectDate);
}

void PanelDailyLevel::OnBtnBackClick() {
    // Nothing happens if the home panel is already there.
    if (!UIKit::GetPanel<PanelHome>()) Navigation::GoHome(OpenHomeType::Daily, Controller());
}

void PanelDailyLevel::OnBtnTrophyClick() {
    Controller().PushPanel<PanelPopStatistics>(
        UILevel::PopUI, false, PanelPopStatisticsData{.defaultStatus = PanelPopStatisticsStatus::BadgeTrophy});
}

}  // namespace sumlace
