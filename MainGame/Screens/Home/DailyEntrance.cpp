/*
 * Fills the Daily card from the current daily date and the list of finished days.
 * RefreshDailyEntranceLayout asks once and keeps the answer in `_showsDone`, so ShowsDone agrees
 * with the picture until the next refresh.
 */
#include "MainGame/Screens/Home/DailyEntrance.h"

#include <algorithm>

#include "MainGame/Core/Util/Util.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

HOST_COMPONENT(DailyEntrance);

void DailyEntrance::Bind(host::Binder& bind) {
    bind("TextMonth", _textMonth);
    bind("TextDay", _textDay);
    bind("TextDailyPlay", _textDailyPlay);
    bind("ImgDailyCheck", _imgDailyCheck);
    bind("ImgRing", _imgRing);
    bind("ImgDailyRedDot", _imgDailyRedDot);
}

bool DailyEntrance::CheckDailyFinish() {
    // The list holds day numbers of the current month. On the 14th, a list of 3 and 14 counts one
    // match and means done; 3 and 13 counts none.
    const DateTime today = Util::GetDailyNowDate();
    return std::ranges::count(DailyService::Instance().GetFinishedDaysList(today.Year(), today.Month()), today.Day());
}

void DailyEntrance::RefreshDailyEntranceLayout() {
    const DateTime today = Util::GetDailyNowDate();
    _textMonth->RefreshTextContent(Util::MonthToEnglish(today.Month()));
    _textDay->RefreshTextContent(std::to_string(today.Day()));

    // One flag drives everything below: the tick replaces the date, the ring and the red dot, so
    // they are never shown together.
    _showsDone = CheckDailyFinish();
    _imgDailyCheck->SetActive(_showsDone);
    _textMonth->SetActive(!_showsDone);
    _textDay->SetActive(!_showsDone);
    _imgRing->SetActive(!_showsDone);
    _imgDailyRedDot->SetActive(!_showsDone);

    using enum ColorType;
    _textDailyPlay->RefreshLocalizationText(_showsDone ? GLanguageKey::daily_level_completed
                                                       : GLanguageKey::daily_level_play);
    _textDailyPlay->SetRole(_showsDone ? ThemedRole(ItemViceDark, DarkItemViceDark)
                                       : ThemedRole(PrimaryMain, GreenMain));
}

}  // namespace sumlace
