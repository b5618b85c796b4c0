/*
 * Reads the device's exit history when it opens and sorts it into three lists: all exits, abnormal
 * ones still to be reported, and reported ones. The button sends one event for each exit in the
 * second group. The saved list of timestamps links the two steps, as it decides both where a line
 * appears and what is sent.
 */
#include "MainGame/Screens/Developer/PanelPopExitReason.h"

#include <algorithm>

#include "Host/Controls/ScrollView.h"
#include "MainGame/Core/Native/AndroidNativeInterface.h"
#include "MainGame/Core/Util/DateTime.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Online/Analytics/AnalyticService.h"
#include "MainGame/Online/Firebase/FirebaseService.h"
#include "MainGame/Screens/Developer/CellExitInfoItem.h"
#include "MainGame/Screens/Developer/DeveloperWidgets.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

DateTime IntToDateTime(int64_t timestamp) {
    // Timestamps are in milliseconds and FromUnixTime takes seconds. The cast comes before the
    // division to keep the fraction: 1500 becomes 1.5, not 1. Zero is shown as the current time.
    return timestamp == 0 ? DateTime::Now() : DateTime::FromUnixTime(static_cast<double>(timestamp) / 1000);
}

/// Whether the exit at that time has been reported.
bool IsAnalytic(int64_t timeStamp) {
    return std::ranges::count(StatusUtil::ExitInfo.Get(), timeStamp) > 0;
}

// Adds to a copy and writes the whole list back. It does not look for duplicates; UploadEX calls
// it just for exits that are not yet in the list.
void SetAnalytic(int64_t timeStamp) {
    std::vector<int64_t> reported = StatusUtil::ExitInfo.Get();
    reported.push_back(timeStamp);
    StatusUtil::ExitInfo.Set(reported);
}

bool AwaitsReport(const ExitHistory& exit) {
    return exit.IsAbnormal() && !IsAnalytic(exit.timeStamp);
}

void AddCell(host::ScrollView& scroll, const ExitHistory& exit, bool red) {
    auto& line = host::Templates::Instantiate<CellExitInfoItem>("cellexitinfoitem", &scroll.Content());
    line.SetData(IntToDateTime(exit.timeStamp).ToString("MM/dd/yyyy HH:mm:ss") + " : " + exit.exitDes, red);
}

}  // namespace

SUMLACE_PANEL(PanelPopExitReason);

void PanelPopExitReason::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("ScrollAll", _scrollAll);
    bind("ScrollEx", _scrollEx);
    bind("ScrollLogged", _scrollLogged);
    bind("BtnClear", _btnClear);
}

void PanelPopExitReason::OnInit() {
    PopBase().BtnClose->OnClick.Add(this, &PanelPopExitReason::CloseSelf);
    _btnClear->OnClick.Add(this, &PanelPopExitReason::UploadEX);
}

void PanelPopExitReason::OnOpen() {
    // Kept in a field because UploadEX later sends from this same history, together with the
    // device details in it.
    _exitInfo = ExitInfo::Parse(AndroidNativeInterface::Inst().GetLastExitReasion());
    for (const auto& scroll : {_scrollAll, _scrollEx, _scrollLogged}) RemoveLines(*scroll);
    for (const ExitHistory& exit : _exitInfo.exitHistorys) {
        // An abnormal exit is red in the full list whether reported or not. Reporting it moves its
        // other line from the second list to the third at the next opening.
        AddCell(*_scrollAll, exit, /*red=*/exit.IsAbnormal());
        if (AwaitsReport(exit)) AddCell(*_scrollEx, exit, /*red=*/false);
        if (IsAnalytic(exit.timeStamp)) AddCell(*_scrollLogged, exit, /*red=*/false);
    }
}

void PanelPopExitReason::UploadEX() {
    for (const ExitHistory& exit : _exitInfo.exitHistorys) {
        if (!AwaitsReport(exit)) continue;
        const ParamDic parameters{{"ExitTime", std::to_string(exit.timeStamp)},
                                  {"ExitType", exit.exitType},
                                  {"ExitDes", exit.exitDes},
                                  {"MobileName", _exitInfo.mobileName},
                                  {"MobileMomery", _exitInfo.mobileMomory},
                                  {"MobileSystemVersion", _exitInfo.mobileSystemVersion},
                                  {"Firebase Id", FirebaseService::Instance().UserPseudoId()}};
        AnalyticService::Instance().LogEvent("ExitInfo", parameters);
        // Marked inside the loop, right after its event, so that a second click skips it, as does
        // a later entry with the same timestamp.
        SetAnalytic(exit.timeStamp);
    }
}

}  // namespace sumlace
