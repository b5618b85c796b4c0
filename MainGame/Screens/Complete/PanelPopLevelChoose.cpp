#include "MainGame/Screens/Complete/PanelPopLevelChoose.h"

#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Screens/Common/DifficultyKey.h"
#include "MainGame/Screens/Common/Navigation.h"
#include "MainGame/Screens/Common/SavedBoardQuestion.h"
#include "MainGame/Screens/Dialogs/PanelPopCommon.h"
#include "MainGame/Screens/Game/PanelGame.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

GameLevel CurrentDifficulty() {
    return LevelManager::Instance().GetCurrentGameLevelInfo()->GetGameLevel();
}

/// A ladder mixes its difficulties, so its next level need not be one more of the same.
bool NextLevelIs(GameLevel difficulty) {
    LevelManager& levels = LevelManager::Instance();
    const GameLevelInfoPtr next = levels.GetNextGameLevelInfo(ChangeLevelWay::NextLevel, /*updateCurrent=*/false);
    return next && levels.LoadLevelData(*next) && next->GetGameLevel() == difficulty;
}

/// A solved board is no longer in play.
bool ShowsBoardWithTiles() {
    const GameManager& game = GameManager::Instance();
    return game.IsGameAvailable() && game.CurGameController()->GetLevelGameData()->HasPlacedTiles();
}

}  // namespace

SUMLACE_PANEL(PanelPopLevelChoose);

void PanelPopLevelChoose::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    for (const host::EnumEntry& difficulty : host::EnumEntries<GameLevel>()) {
        const std::string button = "Btn" + std::string(difficulty.name);
        Row& row = _rows.emplace_back();
        row.gameLevel = static_cast<GameLevel>(difficulty.value);
        bind(button, row.button);
        bind(button + "/ImgSwosh", row.swosh);
        bind(button + "/TextComplete", row.textComplete);
        bind(button + "/ImgFlag", row.flag);
        bind(button + "/TextFlagData", row.textFlagData);
    }
}

void PanelPopLevelChoose::OnInit() {
    PopBase().BtnClose->OnClick.Add(this, [this] {
        SoundManager::PlaySound("click");
        ClosePanel();
    });
    for (const Row& row : _rows) {
        row.button->TextTitle->RefreshLocalizationText(DifficultyKey(row.gameLevel));
        row.button->OnClick.Add(this, [this, gameLevel = row.gameLevel] { OnLevelChange(gameLevel); });
    }
}

void PanelPopLevelChoose::OnOpen() {
    PopBase().BtnClose->SetActive(Data().showCloseBtn);
    const std::string countText = LanguageService::Instance().GetText(GLanguageKey::common_classic_level_index);
    for (const Row& row : _rows) {
        const int share = GameConfig::GameLevelChooseList.at(static_cast<size_t>(row.gameLevel));
        row.swosh->SetActive(row.gameLevel == CurrentDifficulty());
        row.textComplete->SetText(
            Util::Format(countText, LevelManager::Instance().GetGameIndexByGameLevel(row.gameLevel)));
        row.flag->SetActive(Data().showPlayerChoose);
        row.textFlagData->SetText(Util::Format("{0}%", share));
    }
}

void PanelPopLevelChoose::OnLevelChange(GameLevel gameLevel) {
    if (HasBoardToLose(gameLevel)) return AskToLeaveBoard(gameLevel);
    ChangeLevel(gameLevel);
}

PanelPopLevelChoose::Choice PanelPopLevelChoose::ChoiceOf(GameLevel gameLevel) const {
    if (gameLevel != CurrentDifficulty()) return Choice::OtherLevel;
    if (Data().showCloseBtn) return Choice::StartOver;
    return NextLevelIs(gameLevel) ? Choice::NextLevel : Choice::OtherLevel;
}

// There is only the one saved board, and whatever level opens, or starts over, is saved in its place. The board on
// screen is the saved one once it has a tile; the saved board may also be another level's, left for this one or dealt
// ahead of its ladder's count, and that survives only a choice that opens its very level.
bool PanelPopLevelChoose::HasBoardToLose(GameLevel gameLevel) const {
    if (ShowsBoardWithTiles()) return true;
    const std::shared_ptr<LevelGameData> savedBoard = LevelManager::Instance().ReadSavedBoard();
    if (!savedBoard || !savedBoard->HasPlacedTiles()) return false;

    GameLevelInfoPtr opened;
    switch (ChoiceOf(gameLevel)) {
        case Choice::StartOver: return true;
        case Choice::NextLevel:
            opened = LevelManager::Instance().GetNextGameLevelInfo(ChangeLevelWay::NextLevel, /*updateCurrent=*/false);
            break;
        case Choice::OtherLevel:
            opened = GameManager::LevelOfChoice({CurrentDifficulty(), gameLevel, !Data().showCloseBtn});
            break;
    }
    return opened && !SavedBoardQuestion::IsBoardOf(*savedBoard, *opened);
}

void PanelPopLevelChoose::AskToLeaveBoard(GameLevel gameLevel) {
    // Starting over is what loses the board on screen; another level is left. The saved board of a level that is not
    // on screen is named, as the player may not remember it and would think the fresh board on screen is at stake.
    const bool onScreen = ShowsBoardWithTiles();
    PanelPopCommonData question = SavedBoardQuestion::Question(
        /*namesSavedLevel=*/!onScreen,
        ChoiceOf(gameLevel) == Choice::StartOver && onScreen ? GLanguageKey::game_restart_confirm
                                                             : GLanguageKey::game_change_level_confirm,
        [chooser = host::Handle(this), gameLevel] {
            if (chooser) chooser->ChangeLevel(gameLevel);
        });
    // The change takes away everything above the game screen, the question too.
    question.SureAutoClose = false;
    Controller().PushPanel<PanelPopCommon>(UILevel::PopUI, true, question);
}

void PanelPopLevelChoose::ChangeLevel(GameLevel gameLevel) {
    const GameLevel current = CurrentDifficulty();
    const bool isNextLevel = !Data().showCloseBtn;
    AdManager::Instance().ShowInterstitial(InterstitialType::GameComplete);
    host::EventBus::Send<GEvent_Game_Resume>();
    const Choice choice = ChoiceOf(gameLevel);
    // Before the level opens, because it may bring a popup of its own.
    const UIController stack = Controller().PopTo<PanelGame>(false);

    switch (choice) {
        case Choice::StartOver: host::EventBus::Send<GEvent_Game_Restart>(); break;
        case Choice::NextLevel: host::EventBus::Send<GEvent_Game_Next_Level_Click>(); break;
        case Choice::OtherLevel: host::EventBus::Send(GEvent_Game_Change_Level{current, gameLevel, isNextLevel}); break;
    }
    // No level could be loaded, and the finished one takes no input.
    if (!GameManager::Instance().IsGameAvailable()) Navigation::GoHome(OpenHomeType::Classic, stack);
}

void PanelPopLevelChoose::ClosePanel() {
    host::EventBus::Send<GEvent_Game_Resume>();
    if (Data().closeToGame && UIKit::GetPanel<PanelGame>()) {
        Controller().PopTo<PanelGame>(false);
    } else {
        Controller().PopPanel(false);
    }
}

}  // namespace sumlace
