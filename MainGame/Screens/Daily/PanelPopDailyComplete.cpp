/*
 * Celebrates a solved daily level with its date, statistics and fireworks, then hands over to the
 * calendar. The date texts and statistics come from the panel's data, but the day passed on is
 * read from the current level when the button is tapped. Fireworks wait for an event in the
 * panel's clip, and the button answers only after a delay.
 */
#include "MainGame/Screens/Daily/PanelPopDailyComplete.h"

#include "Host/Effects/ClipPlayer.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Daily/TrophyService.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Screens/Common/Navigation.h"
#include "MainGame/Screens/Daily/PanelDailyLevel.h"
#include "MainGame/UI/Anim/YAnim.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

/// The template's clip brings the button in at the same moment.
constexpr double SecondsBeforeNext = 3;
constexpr float GlowSpeed = 90;

PanelPopDailyCompleteData Sample() {
    // The button reads the day from the current level.
    const DateTime today = Util::GetDailyNowDate();
    StatusUtil::ShowDailyModeGuide.Set(true);
    // Makes today's level the current one, in the same number form that OnBtnNextClick turns back
    // into a date.
    GameManager::Instance().OpenDailyGame(Util::DailyDateToInt(Util::DailyDateToString(today)));
    return {.Month = Util::MonthToEnglish(today.Month()),
            .Day = std::to_string(today.Day()),
            .completeStatisticsData = {GameLevel::Normal, "93", 147, 201}};
}

}  // namespace

SUMLACE_PANEL(PanelPopDailyComplete, Sample);

void PanelPopDailyComplete::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind(".", _clips);
    bind("TxtStepTitile", _txtStepTitile);
    bind("TxtDailyDay", _txtDailyDay);
    bind("ImgGuang", _imgGuang);
    bind("CellCompleteStatistics", _cellCompleteStatistics);
    bind("BtnNext", _btnNext);
    bind("EfxFireworkLeft", _efxFireworkLeft);
    bind("EfxFireworkRight", _efxFireworkRight);
}

void PanelPopDailyComplete::OnInit() {
    // Any event in the clip starts the fireworks, whatever its name.
    _clips->OnEvent.Add(this, [this](const std::string&) { ShowEfxFirework(); });
    // The listener itself is added late, so taps during the first three seconds do nothing.
    Util::Delay(this, SecondsBeforeNext,
                [this] { _btnNext->OnClick.Add(this, &PanelPopDailyComplete::OnBtnNextClick); });
    YAnim::SelfRotateLoop2D(*_imgGuang, YAnim::Diraction::clockwise, GlowSpeed);
}

void PanelPopDailyComplete::OnOpen() {
    SoundManager::PlaySound("win");
    _txtStepTitile->RefreshTextContent(Data().Month);
    _txtDailyDay->RefreshTextContent(Data().Day);
    _cellCompleteStatistics->Init(Data().completeStatisticsData);
}

void PanelPopDailyComplete::ShowEfxFirework() {
    // The statistics cell has fireworks of its own, kept for an excellent result; the two at the
    // sides show for every result.
    if (Data().completeStatisticsData.IsExcellent()) _cellCompleteStatistics->ShowEfxFirework();
    _efxFireworkLeft->SetActive(true);
    _efxFireworkRight->SetActive(true);
}

void PanelPopDailyComplete::OnBtnNextClick() {
    SoundManager::PlaySound("click");
    // The daily level must still be the current one here, as its index encodes the day.
    const DateTime day = Util::DailyIntToDate(LevelManager::Instance().GetCurrentGameLevelInfo()->gameLevelIndex);
    // InitTime names the cell that gets its done mark, while ChangeLevel moves the selection to
    // the latest open day of that month.
    Navigation::ReplaceScreen<PanelDailyLevel>(
        Controller(),
        PanelDailyLevelData{.InitTime = day,
                            .ChangeLevel = true,
                            .ShowFinishLevel = true,
                            .ShowFinishTrophy = TrophyService::Instance().IsWon(day.Year(), day.Month())});
}

}  // namespace sumlace
