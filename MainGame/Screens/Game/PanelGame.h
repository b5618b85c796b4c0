#pragma once

#include <string>

#include "MainGame/Game/Rules/GameTypes.h"
#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

class GameViewBase;

struct PanelGameData : UIPanelData {};

/// The screen around the board in every mode. The game controllers open it, and it stays while games follow one
/// another.
class PanelGame : public Panel<PanelGameData> {
public:
    /// Seconds.
    int CurrentGamePlayTime() const { return _gamePlayTimeCount; }
    GameViewBase& InitGameView(const std::string& gameViewPrefabName);
    void ShowCorrectRigo(GameLevel gameLevel);
    void RefreshDailyLifeLayout(int lifeCount, bool isInit);
    /// Call after changing coins or hints.
    void UpdateHintView();
    /// Call after changing the theme.
    void RefreshPanelTheme();
    void OnBtnLevelChangeClick();

private:
    int _gamePlayTimeCount = 0;
};

}  // namespace sumlace
