#pragma once

#include <memory>
#include <string>
#include <system_error>

#include "Host/Runtime/EventBus.h"
#include "MainGame/Core/Base/ItemTypes.h"
#include "MainGame/Game/Rules/GameTypes.h"

// The records that travel on host::EventBus. Those of the panel framework are declared with it.
//
// Handlers run in the order of their registration, and the game relies on that: analytics registers at start-up,
// GameManager after the preload screen, and the game screen and the controllers when a game opens.
namespace sumlace {

struct GameLevelInfo;

HOST_ENUM(EnterEventWay, FromPanel, FromButton);
HOST_ENUM(DailyRestartWay, coins, rv, restart);

// The app

/// Sent on every change of focus, gained or lost, and when the app is paused.
struct GEvent_Application_Pause {};
struct GEvent_Application_Loss_Focus {};
struct GEvent_Application_Quit {};
/// A write of the save file failed after the last one had worked. The next change is written again.
struct GEvent_Save_Failed {
    std::error_code error;
};

// A game

struct GEvent_Game_Start_New {
    std::shared_ptr<GameLevelInfo> gameLevelInfo;
    int playTime = 0;  ///< Seconds already spent on a resumed board.
    bool isNewDay = false;
};
struct GEvent_Game_Complete {
    int GamePlayTime = 0;
};
struct GEvent_Game_Pause {
    bool ShowPauseLayout = true;
};
struct GEvent_Game_Resume {};
struct GEvent_Game_Restart {};
struct GEvent_Game_Change_Level {
    GameLevel preGameLevel = GameLevel::Easy;
    GameLevel gameLevel = GameLevel::Easy;
    bool isNextLevel = false;
};
struct GEvent_Game_Next_Level_Click {};
struct GEvent_Game_Complete_Panel_Close {};
/// The hint has been paid for.
struct GEvent_Use_Hint {};

// Events

struct GEvent_Game_Start_Event {};
struct GEvent_Game_End_Event {};
struct GEvent_Open_Event_Panel {
    EnterEventWay enterType = EnterEventWay::FromPanel;
};
/// Another event became the current one.
struct GEvent_Game_Event_RefreshGame {};

// The Daily challenge

struct GEvent_Open_Daily_Panel {};
struct GEvent_Open_Daily_Restart_Panel {};
struct GEvent_Daily_Restart_Way {
    DailyRestartWay restartWay = DailyRestartWay::coins;
};
struct GEvent_Game_Daily_Add_Life {};
struct GEvent_Game_Start_Daily {
    int dailyLevelId = 0;  ///< yyyymmdd
};
struct GEvent_Game_End_Daily {};

// The player

struct GEvent_Rate_Us {
    int StarCount = 0;
};
struct GEvent_Item_Info_Update {
    ItemType itemType = ItemType::Coin;
    int itemCount = 0;  ///< Negative for spending.
    ItemWay itemWay = ItemWay::WatchRV;
};

// Services

struct GEvent_Firebase_FetchSuccess {};
struct GEvent_Firebase_InitSuccess {};
struct GEvent_Ad_Rewarded_Video_Loaded {};
struct GEvent_AdDemo_Log {
    std::string logStr;
};

// The screen frame

struct GEvent_Reset_Banner_Layout {
    float bannerLayout = 0;
};
struct GEvent_Reset_Footer_Layout {
    float footerLayout = 0;
};

}  // namespace sumlace
