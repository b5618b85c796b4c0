/*
 * Shows the frame around a running game: header, clock, lives, hint button and the seal for a
 * solved board. GameManager holds the state of the game, and this panel follows it through start,
 * restart, complete, pause and resume events. The board is created under the panel by
 * InitGameView, and a start event then fills the frame with the level's data. The panel keeps the
 * play time itself: a tick each second adds to it while the game is running, and SetPlayTime is
 * the one place that stores and draws it.
 */
#include "MainGame/Screens/Game/PanelGame.h"

#include <algorithm>

#include "Host/Base/Strings.h"
#include "Host/Effects/ClipPlayer.h"
#include "Host/Layout/Layout.h"
#include "Host/Scene/CanvasGroup.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Game/Board/CrossViewBase.h"
#include "MainGame/Game/Board/GameViewBase.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Screens/Common/PrePop.h"
#include "MainGame/Screens/Game/HintTool.h"
#include "MainGame/Screens/Game/LifeHeart.h"
#include "MainGame/Screens/Game/PanelPopPause.h"
#include "MainGame/UI/UI.h"
#include "MainGame/UI/Widgets/SwitchBase.h"

namespace sumlace {
namespace {

constexpr float FadeInSeconds = 0.5f;
/// Longer than any board is played. The saved time may be edited to any number, and the clock mustn't wrap around.
constexpr int MostPlaySeconds = 365 * TimeTool::DAY_SECOND;

// The screen is empty without a game, which can only start once the screen is open.
PanelGameData SampleData() {
    host::Delay(GameManager::Instance(), 0, [] { GameManager::Instance().OpenGame(); });
    return {};
}

}  // namespace

SUMLACE_PANEL(PanelGame, SampleData);

void PanelGame::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("LayoutCommon", _layoutCommon);
    bind("LayoutClassic", _layoutClassic);
    bind("LayoutTutorial", _layoutTutorial);
    bind("LayoutEvent", _layoutEvent);
    bind("LayoutDaily", _layoutDaily);
    bind("TextLevelIndex", _textLevelIndex);
    bind("TextEventGameLevel", _textEventGameLevel);
    bind("TextEventLevelIndex", _textEventLevelIndex);
    bind("TextDailyTitle", _textDailyTitle);
    bind("TextClock", _textClock);
    bind("TextCheatLevelInfo", _textCheatLevelInfo);
    // The order matters: RefreshDailyLifeLayout counts the full hearts from the front of this
    // list.
    bind.Children("LayoutLife", _lifeList);
    bind("ImgSpecialEventSprite", _imgSpecialEventSprite);
    bind("BtnClassicBack", _btnClassicBack);
    bind("BtnEventBack", _btnEventBack);
    bind("BtnDailyBack", _btnDailyBack);
    bind("BtnLevelChange", _btnLevelChange);
    bind("BtnTheme", _btnTheme);
    bind("SwitchTheme", _switchTheme);
    bind("BtnSetting", _btnSetting);
    bind("BtnRestart", _btnRestart);
    bind("BtnHint", _btnHint);
    // The same object as the button above, bound a second time for its HintTool component.
    bind("BtnHint", _hintTool);
    bind("BtnPause", _btnPause);
    bind("GameViewRoot", _gameViewRoot);
    bind("RigoCheckCorrect", _rigoCheckCorrect);
    bind("ImgLockInteractive", _imgLockInteractive);
}

void PanelGame::OnInit() {
    auto& look = Object().GetOrAdd<host::CanvasGroup>();
    look.SetAlpha(0);
    host::Tweens::Fade(look, 1, FadeInSeconds);

    host::EventBus::Register(this, &PanelGame::OnStartNewGame);
    host::EventBus::Register(this, &PanelGame::OnRestartGame);
    host::EventBus::Register(this, &PanelGame::OnCompleteGame);
    host::EventBus::Register(this, &PanelGame::OnPauseGame);
    host::EventBus::Register(this, &PanelGame::OnResumeGame);
    InitButtons();
    _switchTheme->InitData(ThemeService::Instance().IsDark());
    // The tick goes on during a pause and after the end. CheckGameTime decides whether the second
    // counts.
    host::Repeat(this, 0, 1, [this] { CheckGameTime(); });
}

void PanelGame::OnOpen() {
    GameManager::Instance().SetUIController(Controller());
}

void PanelGame::OnDisable() {
    const GameControllerBase* controller = GameManager::Instance().CurGameController();
    // Leaves the game only if it is still played on this screen. When another screen has taken
    // over by the time this one is disabled, its game must go on.
    if (controller && controller->GameScreen() == this) GameManager::Instance().LeaveGame();
}

GameViewBase& PanelGame::InitGameView(const std::string& gameViewPrefabName) {
    host::Layout::Flush();  // the board fits itself into the room that the frame leaves
    _gameView = host::Templates::Instantiate<GameViewBase>(gameViewPrefabName, _gameViewRoot);
    return *_gameView;
}

void PanelGame::OnStartNewGame(const GEvent_Game_Start_New& event) {
    _levelInfo = event.gameLevelInfo;
    // Lifts the lock that OnCompleteGame put over the finished board. Without this the next one
    // couldn't be touched.
    _imgLockInteractive->SetActive(false);
    RefreshHeader();
    RefreshPanelTheme();
    HideCorrectRigo();
    UpdateHintView();
    // A continued game brings the seconds already played, so the clock doesn't have to begin at 0.
    SetPlayTime(event.playTime);
    CheckNewDailyLevelChoose(event.isNewDay);
    CheckPrePop(*this);
}

void PanelGame::OnRestartGame(const GEvent_Game_Restart&) {
    if (!GameManager::Instance().IsRunning()) return;  // the restart was refused
    _imgLockInteractive->SetActive(false);
    HideCorrectRigo();
    SetPlayTime(0);
}

void PanelGame::OnCompleteGame(const GEvent_Game_Complete&) {
    _imgLockInteractive->SetActive(true);
}

void PanelGame::OnPauseGame(const GEvent_Game_Pause& event) {
    const bool isPaused = GameManager::Instance().CurGameStatus() == GameStatus::Pause;
    // The event alone isn't enough: the game must really be paused, the sender must want the
    // popup, and one that is already open isn't pushed again.
    if (isPaused && event.ShowPauseLayout && !UIKit::GetPanel<PanelPopPause>()) {
        Controller().PushPanel<PanelPopPause>(UILevel::Panel, false);
    }
}

void PanelGame::OnResumeGame(const GEvent_Game_Resume&) {
    const auto belongsToPause = [](const std::string& name) {
        return name == "PanelPopPause" || name == "PanelPopSetting";
    };
    // Goes back to the board only if the pause or settings popup is open. A resume without either
    // of them leaves other popups over the game alone.
    if (std::ranges::any_of(Controller().PanelNames(), belongsToPause)) Controller().PopTo<PanelGame>(false);
}

void PanelGame::ShowCorrectRigo(GameLevel gameLevel) {
    // Placed anew each time, because the seal belongs over the cross view of the current board.
    if (_gameView) _rigoCheckCorrect->Object().SetScreenPosition(_gameView->CrossView().Object().ScreenPosition());
    _rigoCheckCorrect->SetActive(true);
    SoundManager::PlaySound("level_clear");
    // The clip is chosen by the level's name in lower case, so a level named "Hard" plays
    // "check_hard". A new level needs a clip to match.
    _rigoCheckCorrect->Play("check_" + host::ToLowerAscii(host::EnumName(gameLevel)));
}

// At once, not after a moment: "idle" leaves the seal as it was, which would linger over the next board.
void PanelGame::HideCorrectRigo() {
    _rigoCheckCorrect->Play("idle");
    _rigoCheckCorrect->SetActive(false);
}

void PanelGame::RefreshDailyLifeLayout(int lifeCount, bool isInit) {
    for (int index = 0; LifeHeart * heart : _lifeList) {
        const bool isFull = index++ < lifeCount;
        // With three hearts and two lives, hearts 0 and 1 are shown full and heart 2 breaks. At
        // one life heart 1 breaks too, while heart 2, already lost, ignores the call. At the start
        // of a board the lost hearts turn grey at once, without the break.
        if (isFull || isInit) {
            heart->Show(isFull);
        } else {
            heart->Break();
        }
    }
}

void PanelGame::UpdateHintView() {
    _hintTool->UpdateView();
}

void PanelGame::RefreshPanelTheme() {
    ApplyTheme(Object());
    _switchTheme->SetOn(ThemeService::Instance().IsDark());
    // The theme can be refreshed before there is a board or after it was destroyed.
    if (_gameView && !_gameView->IsDestroyed()) _gameView->RefreshPanelTheme(/*playAnimation=*/false);
}

void PanelGame::CheckGameTime() {
    if (GameManager::Instance().IsRunning()) SetPlayTime(_gamePlayTimeCount + 1);
}

void PanelGame::SetPlayTime(int seconds) {
    // A negative time becomes 0, and at the upper end the clock stands still.
    _gamePlayTimeCount = std::clamp(seconds, 0, MostPlaySeconds);
    const std::string time = Util::TimeToString(_gamePlayTimeCount);
    // The length tells whether hours are shown: "59:59" has 5 characters, "01:00:00" has 8, and
    // longer hours have more. The pause button then grows and its icon moves over to make room.
    const bool showsHours = time.size() >= 8;
    _textClock->RefreshTextContent(time);
    _btnPause->ImgIcon->Object().SetAnchoredPosition({showsHours ? 126.0f : 96.0f, 0});
    _btnPause->Object().SetSize(host::Horizontal, showsHours ? 340 : 290);
}

}  // namespace sumlace
