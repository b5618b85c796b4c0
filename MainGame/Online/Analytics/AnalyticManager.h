#pragma once

#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Game/Levels/GameLevelInfo.h"
#include "MainGame/Online/Sdk/ParamValue.h"

namespace sumlace {

/// Listens to the game on the bus and logs what happens as analytics events. On the way it keeps the saved counts of
/// started and completed levels and the average completion times.
class AnalyticManager : public VelkSingleton<AnalyticManager> {
public:
    void Init();
    void OnDispose();

private:
    template <class Visit>
    static void ForEachHandler(Visit visit);

    void OnGameStart(const GEvent_Game_Start_New& event);
    void OnGameRestart(const GEvent_Game_Restart&);
    void OnChangeLevel(const GEvent_Game_Change_Level& event);
    void OnGameComplete(const GEvent_Game_Complete& event);
    void OnCompletePanelClose(const GEvent_Game_Complete_Panel_Close&);
    void OnItemUpdate(const GEvent_Item_Info_Update& event);
    void OnUseHint(const GEvent_Use_Hint&);
    void OnRateUs(const GEvent_Rate_Us& event);
    void OnOpenEventPanel(const GEvent_Open_Event_Panel& event);
    void OnOpenDailyPanel(const GEvent_Open_Daily_Panel&);
    void OnOpenDailyRestartPanel(const GEvent_Open_Daily_Restart_Panel&);
    void OnDailyRestartWay(const GEvent_Daily_Restart_Way& event);

    void BeginAttempt();

    double _startLevelTime = 0;
    int _restartLevelCount = 0;
    int _difficultSwitchCount = 0;
    int _hintUseCount = 0;
    GameLevelInfoPtr _currentGameLevelInfo;
};

}  // namespace sumlace
