/*
 * Turns taps on the game screen into bus events, popups and changes of screen. InitButtons ties
 * the buttons to their handlers. Handlers that open something over the board or buy a hint go
 * through AcceptTap first, while pause and resume look at the game's status, and the ways back
 * call LeaveGame without asking. Pausing and resuming only send events, so the work behind them is
 * done by whoever listens on the bus.
 */
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Screens/Common/Navigation.h"
#include "MainGame/Screens/Complete/PanelPopLevelChoose.h"
#include "MainGame/Screens/Daily/PanelDailyLevel.h"
#include "MainGame/Screens/Game/HintTool.h"
#include "MainGame/Screens/Game/PanelGame.h"
#include "MainGame/Screens/Game/PanelPopRestartConfirm.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

/// Clicks if the game takes the tap. Between a solved level and the next one it doesn't, and stays silent.
bool AcceptTap() {
    // The test comes before the sound, so a refused tap is silent. A handler that calls this must
    // not play the click itself.
    if (!GameManager::Instance().IsGameAvailable()) return false;
    SoundManager::PlaySound("click");
    return true;
}

}  // namespace

void PanelGame::InitButtons() {
    _btnClassicBack->OnClick.Add(this, &PanelGame::OnBtnClassicBackClick);
    _btnEventBack->OnClick.Add(this, &PanelGame::OnBtnEventBackClick);
    _btnDailyBack->OnClick.Add(this, &PanelGame::OnBtnDailyBackClick);
    _btnLevelChange->OnClick.Add(this, &PanelGame::OnBtnLevelChangeClick);
    _btnTheme->OnClick.Add(this, &PanelGame::OnBtnThemeChangeClick);
    _btnSetting->OnClick.Add(this, &PanelGame::OnBtnSettingClick);
    _btnRestart->OnClick.Add(this, &PanelGame::OnBtnRestartClick);
    _btnHint->OnClick.Add(this, &PanelGame::OnBtnHintClick);
    _btnPause->OnClick.Add(this, &PanelGame::OnBtnPauseClick);
}

const BtnBase& PanelGame::BtnLevelChange() const {
    return *_btnLevelChange;
}

void PanelGame::OnBtnLevelChangeClick() {
    if (!AcceptTap()) return;
    Controller().PushPanel<PanelPopLevelChoose>(UILevel::PopUI, true, PanelPopLevelChooseData{.showCloseBtn = true});
}

// Changing the theme doesn't touch the game, so this skips AcceptTap and also works while the game
// takes no taps.
void PanelGame::OnBtnThemeChangeClick() {
    SoundManager::PlaySound("click");
    ThemeService::Instance().ToggleTheme();
    RefreshPanelTheme();
}

void PanelGame::OnBtnSettingClick() {
    if (!AcceptTap()) return;
    // The pause goes out before the popup opens, and the callback handed to PushPanel sends the
    // resume that ends it. The two belong together: without the callback the game would stay
    // paused.
    host::EventBus::Send(GEvent_Game_Pause{.ShowPauseLayout = false});
    Controller().PushPanel("PanelPopSettingNew", UILevel::PopUI, true, {},
                           [] { host::EventBus::Send<GEvent_Game_Resume>(); });
}

void PanelGame::OnBtnRestartClick() {
    if (AcceptTap()) Controller().PushPanel<PanelPopRestartConfirm>(UILevel::PopUI, true);
}

void PanelGame::OnBtnHintClick() {
    if (AcceptTap()) _hintTool->BuyHint();
}

void PanelGame::OnBtnPauseClick() {
    // Sent only from a running game, so a second tap on a game that is already paused sends
    // nothing.
    if (GameManager::Instance().IsRunning()) host::EventBus::Send<GEvent_Game_Pause>();
}

void PanelGame::OnBtnResumeClick() {
    // The mirror of OnBtnPauseClick: only a paused game is resumed, so a call in any other status
    // has no effect.
    if (GameManager::Instance().CurGameStatus() == GameStatus::Pause) host::EventBus::Send<GEvent_Game_Resume>();
}

// Each way back leaves the game first, so that the next screen already shows a level that has just been solved.

void PanelGame::OnBtnClassicBackClick() {
    GameManager::Instance().LeaveGame();
    Navigation::GoHome(OpenHomeType::Classic, Controller());
}

void PanelGame::OnBtnEventBackClick() {
    GameManager::Instance().LeaveGame();
    // The event path gets a controller of its own. The callback keeps a copy of the old one, and
    // clears its whole stack, this panel included.
    UIController::CreateControllerAndShowPanel("PanelEventLevel", UILevel::Panel, false, {}, {},
                                               [old = Controller()] { old.PopAll(false); });
}

void PanelGame::OnBtnDailyBackClick() {
    GameManager::Instance().LeaveGame();
    // The calendar gets the saved challenge date, not today's, so a player who went back to an
    // earlier day returns to that day.
    const DateTime day = Util::StringToDate(StatusUtil::LastDailyChallengeDate.Get());
    Navigation::ReplaceScreen<PanelDailyLevel>(Controller(), PanelDailyLevelData{.InitTime = day});
}

void PanelGame::OnEventEntranceClick() {
    if (!AcceptTap()) return;
    EventService& events = EventService::Instance();
    // The event is looked up again at the tap, because it may have ended while the player was in a
    // level. A locked player skips the lookup and gets the same toast as when no event is
    // available.
    if (!events.IsLockFormalEvent()) events.CheckAvailableEvent();
    if (events.IsLockFormalEvent() || !events.IsCurEventAvailable()) {
        return ToastManager::Instance().ShowToast(GLanguageKey::event_time_error);
    }
    StatusUtil::IsOpenFesPanelByNewFes.Set(true);
    StatusUtil::IsCurrentEventEntered.Set(true);
    // Pushed over the game on the same controller: unlike the back buttons, this neither leaves
    // the game nor removes its screen.
    Controller().PushPanel("PanelEventLevel", UILevel::Panel, false);
    host::EventBus::Send(GEvent_Open_Event_Panel{.enterType = EnterEventWay::FromButton});
}

}  // namespace sumlace
