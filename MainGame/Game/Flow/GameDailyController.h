#pragma once

#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Game/Flow/GameControllerBase.h"

namespace sumlace {

class GameViewDaily;

/// Plays a Daily level with its lives. Neither the board nor the lives are saved: leaving starts the day afresh.
class GameDailyController : public GameControllerBase {
public:
    GameMode GetGameMode() const override { return GameMode::Daily; }
    void StartGame(Level levelGameData, bool needReset, bool startSaveData) override;
    void ResetGameView(Level levelGameData) override;

    int DailyLife() const { return _dailyLife; }

protected:
    std::string GetGameViewPrefabName() const override { return "gameviewdaily"; }
    void InitGameView(bool needReset) override;
    void OnGameSaveDataEvent() override {}

private:
    GameViewDaily& DailyView() const;
    void InitDailyEvent();
    void ResetDailyLife() { SetDailyLife(GameConfig::DailyMaxLife, /*isInit=*/true); }
    void SetDailyLife(int life, bool isInit);
    void OnFailFillInEvent(int failCount);
    void OnAddLife(const GEvent_Game_Daily_Add_Life&);

    int _dailyLife = GameConfig::DailyMaxLife;
};

}  // namespace sumlace
