/*
 * Runs the home screen: two ladders of levels, the Daily and event cards, settings and theme. A
 * tap on a ladder goes through PlayLadder, which may ask about the saved board, then OpenLadder,
 * which waits for the interstitial, and then OpenNextLevelOf, which starts the game. Home's stack
 * is cleared only if that game opened. OnOpen refreshes both cards, and bus events and a repeating
 * tick keep the event card current in between.
 */
#include "MainGame/Screens/Home/PanelHome.h"

#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Core/Util/Format.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Game/Levels/LevelClassicController.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Game/Levels/LevelTutorialController.h"
#include "MainGame/Screens/Common/DifficultyKey.h"
#include "MainGame/Screens/Common/Navigation.h"
#include "MainGame/Screens/Common/PrePop.h"
#include "MainGame/Screens/Common/SavedBoardQuestion.h"
#include "MainGame/Screens/Daily/PanelDailyLevel.h"
#include "MainGame/Screens/Event/PanelEventLevel.h"
#include "MainGame/Screens/Game/PanelGame.h"
#include "MainGame/Screens/Home/DailyEntrance.h"
#include "MainGame/Screens/Home/EventEntrance.h"
#include "MainGame/Screens/Settings/PanelPopSettingNew.h"
#include "MainGame/UI/UI.h"
#include "MainGame/UI/Widgets/SwitchBase.h"

namespace sumlace {
namespace {

// A card offers the board saved on its ladder, also one that the chooser dealt ahead of the count.
std::string NextLevelText(GameType ladder) {
    // Places count from zero, so place 0 is shown as level 1.
    return Util::Format(LanguageService::Instance().GetText(GLanguageKey::common_event_level_index),
                        LevelManager::Instance().GetPlaceToPlay(ladder) + 1);
}

bool OpenNextLevelOf(GameType ladder) {
    LevelManager& levels = LevelManager::Instance();
    // Comes before the level and its board are read from the manager below.
    levels.CheckCacheLevelData();
    const GameLevelInfoPtr info = levels.GetCurrentGameLevelInfo();
    // An unfinished tutorial comes first, and has numbers of its own.
    if (info->gameMode == GameMode::Classic) {
        // The current level may lie on the other ladder, so its type and index are both replaced.
        // If the Challenge card shows level 12, the index becomes 11. GetCacheLevelGameData is
        // called only after this.
        info->gameType = ladder;
        info->gameLevelIndex = levels.GetPlaceToPlay(ladder);
    }
    return GameManager::Instance().OpenGame(info, levels.GetCacheLevelGameData(), /*startSaveData=*/false);
}

// The card's level, as OpenNextLevelOf finds it. A tutorial board is never saved, so it replaces nothing.
bool LosesSavedBoard(GameType ladder) {
    if (LevelTutorialController::CheckCacheGameLevelInfo()) return false;
    const GameLevelInfoPtr level =
        LevelClassicController::GetGameLevelInfoByLadder(ladder, LevelManager::Instance().GetPlaceToPlay(ladder));
    return SavedBoardQuestion::IsLostBy(*level);
}

}  // namespace

SUMLACE_PANEL(PanelHome);

void PanelHome::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("BtnSetting", _btnSetting);
    bind("BtnTheme", _btnTheme);
    bind("SwitchTheme", _switchTheme);
    bind("LayoutDailyEntrance", _daily);
    bind("BtnDailyEntrance", _btnDailyEntrance);
    bind("LayoutEventEntrance", _event);
    bind("BtnEventEntrance", _btnEventEntrance);
    bind("BtnRelax", _btnRelax);
    bind("TextRelaxLevelCount", _textRelaxLevelCount);
    bind("BtnChallenge", _btnChallenge);
    bind("TextChallengeLevelCount", _textChallengeLevelCount);
}

void PanelHome::OnInit() {
    _btnRelax->OnClick.Add(this, &PanelHome::OnRelaxGame);
    _btnChallenge->OnClick.Add(this, &PanelHome::OnChallengeGame);
    _btnDailyEntrance->OnClick.Add(this, &PanelHome::OnBtnDailyEntranceClick);
    _btnEventEntrance->OnClick.Add(this, &PanelHome::OnBtnEventEntranceClick);
    _btnSetting->OnClick.Add(this, &PanelHome::OnBtnSettingClick);
    _btnTheme->OnClick.Add(this, &PanelHome::OnBtnThemeClick);

    const auto refreshEvent = [this](const auto&) { _event->RefreshEventEntranceLayout(); };
    // The offer depends on a remote flag, so a fetch that succeeds after home has opened can make
    // the card appear or vanish.
    host::EventBus::Register<GEvent_Firebase_FetchSuccess>(this, refreshEvent);
    host::EventBus::Register<GEvent_Game_Event_RefreshGame>(this, refreshEvent);
    const auto leave = [this](const auto&) { LeaveFromUnderPopups(); };
    host::EventBus::Register<GEvent_Game_Start_Daily>(this, leave);
    host::EventBus::Register<GEvent_Game_Start_Event>(this, leave);

    // The tick touches only the time text. Whether there is an event to offer waits for the next
    // full refresh.
    host::Repeat(this, 1, 1, [this] { _event->RefreshEventRemainTime(); });
}

// The level number sits inside a translated pattern, so both lines are built anew. No other method
// of this class sets them.
void PanelHome::OnLanguageChange() {
    _textRelaxLevelCount->RefreshTextContent(NextLevelText(GameType::Relax));
    _textChallengeLevelCount->RefreshTextContent(NextLevelText(GameType::Challenge));
}

void PanelHome::OnOpen() {
    StatusUtil::IsShowedHome.Set(true);
    CheckPrePop(*this);
    _daily->RefreshDailyEntranceLayout();
    _event->RefreshEventEntranceLayout();
    _switchTheme->InitData(ThemeService::Instance().IsDark());
}

void PanelHome::RefreshPanelTheme() {
    ApplyTheme(Object());
    _switchTheme->SetOn(ThemeService::Instance().IsDark());
    // A game screen that exists at the same time has to change with home; the pointer is null when
    // there is none.
    if (PanelGame* game = UIKit::GetPanel<PanelGame>()) game->RefreshPanelTheme();
}

std::string PanelHome::GetGameLevelText(GameLevel gameLevel) {
    const char* key = DifficultyKey(gameLevel);
    // Not every level has a key. Null gives an empty text and is not passed on to GetText.
    return key ? LanguageService::Instance().GetText(key) : "";
}

// There is only the one saved board: the first tile on the other ladder's level would replace it.
void PanelHome::PlayLadder(GameType ladder) {
    // With nothing to lose, the game opens without a question.
    if (!LosesSavedBoard(ladder)) return OpenLadder(ladder);
    Controller().PushPanel<PanelPopCommon>(
        UILevel::PopUI, true,
        SavedBoardQuestion::Question(/*namesSavedLevel=*/true, GLanguageKey::game_change_level_confirm,
                                     [home = host::Handle(this), ladder] {
                                         // The answer comes later, when home may be gone. The
                                         // callback therefore holds a handle and tests it, where a
                                         // bare `this` could dangle.
                                         if (home) home->OpenLadder(ladder);
                                     }));
}

void PanelHome::OpenLadder(GameType ladder) {
    // The callback copies the controller and doesn't use the panel, so it doesn't depend on home
    // still being there. The level is looked up after the interstitial, and if the game doesn't
    // open, home stays on the screen.
    Navigation::AfterInterstitial(*this, [home = Controller(), ladder] {
        if (OpenNextLevelOf(ladder)) home.PopAll(false);
    });
}

void PanelHome::OnBtnDailyEntranceClick() {
    SoundManager::PlaySound("click");
    // Goes by what the card shows, not by a fresh check. If today's puzzle was solved and midnight
    // passes with home open, the tick is still there and the tap leads to the calendar. An
    // unsolved card plays the date at the moment of the tap.
    if (_daily->ShowsDone()) {
        OpenCalendar();
    } else {
        Navigation::PlayDaily(*this, Util::GetDailyNowDate());
    }
}

void PanelHome::OpenCalendar() {
    host::EventBus::Send<GEvent_Open_Daily_Panel>();
    PanelDailyLevelData data;
    data.ChangeLevel = true;
    data.InitTime = DailyService::Instance().StringToDate(StatusUtil::LastDailyChallengeDate.Get());
    Navigation::ReplaceScreen<PanelDailyLevel>(Controller(), data);
}

void PanelHome::OnBtnEventEntranceClick() {
    SoundManager::PlaySound("click");
    EventService& events = EventService::Instance();
    // Read once and used for both tests, so the lookup and the toast can't disagree about the
    // lock.
    const bool isUnlocked = !events.IsLockFormalEvent();
    if (isUnlocked) events.CheckAvailableEvent();

    if (!isUnlocked || !events.IsCurEventAvailable()) {
        ToastManager::Instance().ShowToast(GLanguageKey::event_time_error);
    } else if (events.GetCurEventLevelCount() <= 0) {
        ToastManager::Instance().ShowToast(GLanguageKey::toast_loading);
    } else {
        OpenEventPath();
    }
}

void PanelHome::OpenEventPath() {
    // Both flags are set before the screen is replaced, so they are in place when the event panel
    // opens. The bus event follows the replacement.
    StatusUtil::IsOpenFesPanelByNewFes.Set(true);
    StatusUtil::IsCurrentEventEntered.Set(true);
    Navigation::ReplaceScreen<PanelEventLevel>(Controller(), PanelEventLevelData{});
    host::EventBus::Send(GEvent_Open_Event_Panel{.enterType = EnterEventWay::FromButton});
}

void PanelHome::OnBtnSettingClick() {
    SoundManager::PlaySound("click");
    Controller().PushPanel<PanelPopSettingNew>(UILevel::PopUI, true);
}

void PanelHome::OnBtnThemeClick() {
    SoundManager::PlaySound("click");
    ThemeService::Instance().ToggleTheme();
    RefreshPanelTheme();
}

// A popup that starts a game closes only itself. When home is on top this changes nothing.
void PanelHome::LeaveFromUnderPopups() {
    // Deletes by name, because a plain pop would take the popup on top and leave home underneath.
    Controller().DeletePanel(Name());
}

}  // namespace sumlace
