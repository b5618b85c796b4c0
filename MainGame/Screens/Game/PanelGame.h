#pragma once

#include <string>
#include <vector>

#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Game/Levels/GameLevelInfo.h"
#include "MainGame/UI/Panel/Panel.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace host {
class ClipPlayer;
class Image;
}  // namespace host

namespace sumlace {

class GameViewBase;
class HintTool;
class LifeHeart;

struct PanelGameData : UIPanelData {};

/// The screen around the board in every mode. The game controllers open it, and it stays while games follow one
/// another. The header of each mode is in PanelGameHeader.cpp, the buttons are in PanelGameButtons.cpp.
class PanelGame : public Panel<PanelGameData> {
public:
    /// Seconds.
    int CurrentGamePlayTime() const { return _gamePlayTimeCount; }
    /// Builds a board from the template and puts it on the screen.
    GameViewBase& InitGameView(const std::string& gameViewPrefabName);
    /// Stamps the level-clear mark on the board.
    void ShowCorrectRigo(GameLevel gameLevel);
    /// With `isInit`, hearts that are lost don't break first.
    void RefreshDailyLifeLayout(int lifeCount, bool isInit);
    /// For a change of coins or hints that was not announced on the bus.
    void UpdateHintView();
    void RefreshPanelTheme();

    const BtnBase& BtnLevelChange() const;
    void OnBtnLevelChangeClick();
    void OnBtnSettingClick();
    void OnBtnResumeClick();
    void OnEventEntranceClick();

    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void OnLanguageChange() override { RefreshTitles(); }
    void OnDisable() override;

    void OnStartNewGame(const GEvent_Game_Start_New& event);
    void OnRestartGame(const GEvent_Game_Restart&);
    void OnCompleteGame(const GEvent_Game_Complete&);
    void OnPauseGame(const GEvent_Game_Pause& event);
    void OnResumeGame(const GEvent_Game_Resume&);
    void HideCorrectRigo();
    void CheckGameTime();
    void SetPlayTime(int seconds);

    void RefreshHeader();
    void RefreshTitles();
    void RefreshEventBackground();
    void UpdateProduct();
    void CheckNewDailyLevelChoose(bool isNewDay);

    void InitButtons();
    void OnBtnRestartClick();
    void OnBtnThemeChangeClick();
    void OnBtnHintClick();
    void OnBtnPauseClick();
    void OnBtnClassicBackClick();
    void OnBtnEventBackClick();
    void OnBtnDailyBackClick();

    GameLevelInfoPtr _levelInfo;
    int _gamePlayTimeCount = 0;
    host::Handle<GameViewBase> _gameView;

    host::Handle<host::SceneObject> _layoutCommon;
    host::Handle<host::SceneObject> _layoutClassic;
    host::Handle<host::SceneObject> _layoutTutorial;
    host::Handle<host::SceneObject> _layoutEvent;
    host::Handle<host::SceneObject> _layoutDaily;
    host::Handle<TextCommon> _textLevelIndex;
    host::Handle<TextCommon> _textEventGameLevel;
    host::Handle<TextCommon> _textEventLevelIndex;
    host::Handle<TextCommon> _textDailyTitle;
    host::Handle<TextCommon> _textClock;
    host::Handle<TextCommon> _textCheatLevelInfo;
    std::vector<host::Handle<LifeHeart>> _lifeList;
    host::Handle<host::Image> _imgSpecialEventSprite;

    host::Handle<BtnBase> _btnClassicBack;
    host::Handle<BtnBase> _btnEventBack;
    host::Handle<BtnBase> _btnDailyBack;
    host::Handle<BtnBase> _btnLevelChange;
    host::Handle<BtnBase> _btnTheme;
    host::Handle<SwitchBase> _switchTheme;
    host::Handle<BtnBase> _btnSetting;
    host::Handle<BtnBase> _btnRestart;
    host::Handle<BtnBase> _btnHint;
    host::Handle<HintTool> _hintTool;
    host::Handle<BtnBase> _btnPause;

    host::Handle<host::SceneObject> _gameViewRoot;
    host::Handle<host::ClipPlayer> _rigoCheckCorrect;
    host::Handle<host::SceneObject> _imgLockInteractive;
};

}  // namespace sumlace
