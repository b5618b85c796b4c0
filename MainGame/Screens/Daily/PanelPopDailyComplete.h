/*
 * Declares the popup shown after a daily level and the data it needs, with the date already split
 * into display texts.
 */
#pragma once

#include "MainGame/Screens/Complete/CellCompleteStatistics.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class ClipPlayer;
}

namespace sumlace {

struct PanelPopDailyCompleteData : UIPanelData {
    // Shown as it stands, so the caller supplies the month's name and not its number.
    std::string Month;
    std::string Day;
    // Also decides whether the statistics cell gets its own fireworks.
    CellCompleteStatisticsData completeStatisticsData;
};

/// Celebrates a completed Daily level, and leads on to the calendar.
class PanelPopDailyComplete : public Panel<PanelPopDailyCompleteData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void ShowEfxFirework();
    void OnBtnNextClick();

    // Sits on the panel's own object, and its events start the fireworks.
    host::Handle<host::ClipPlayer> _clips;
    host::Handle<TextCommon> _txtStepTitile;
    host::Handle<TextCommon> _txtDailyDay;
    host::Handle<host::SceneObject> _imgGuang;
    host::Handle<CellCompleteStatistics> _cellCompleteStatistics;
    host::Handle<BtnCommon> _btnNext;
    host::Handle<host::SceneObject> _efxFireworkLeft;
    host::Handle<host::SceneObject> _efxFireworkRight;
};

}  // namespace sumlace
