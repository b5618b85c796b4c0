#pragma once

#include <vector>

#include "MainGame/Game/Rules/GameTypes.h"
#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelPopLevelChooseData : UIPanelData {
    /// Opened during a game. Without the button it follows a completed level, and the player has to choose.
    bool showCloseBtn = true;
    /// Each difficulty carries a flag with the share of players who choose it.
    bool showPlayerChoose = false;
    /// Closing takes away all that is above the game screen, not only this popup.
    bool closeToGame = true;
};

/// Lets the player pick one of the five difficulties. It tells the game flow over the bus and loads nothing itself.
class PanelPopLevelChoose : public Panel<PanelPopLevelChooseData> {
public:
    void OnLevelChange(GameLevel gameLevel);
    void ClosePanel();

    void Bind(host::Binder& bind) override;

private:
    struct Row {
        GameLevel gameLevel;
        host::Handle<BtnBase> button;
        host::Handle<host::SceneObject> swosh;
        host::Handle<TextCommon> textComplete;
        host::Handle<host::SceneObject> flag;
        host::Handle<TextCommon> textFlagData;
    };

    /// What choosing a difficulty does with the level on screen.
    enum class Choice { StartOver, NextLevel, OtherLevel };

    void OnInit() override;
    void OnOpen() override;
    Choice ChoiceOf(GameLevel gameLevel) const;
    /// Whether the choice would replace or start over a board with tiles on it, on screen or saved.
    bool HasBoardToLose(GameLevel gameLevel) const;
    /// Lets the player keep that board.
    void AskToLeaveBoard(GameLevel gameLevel);
    void ChangeLevel(GameLevel gameLevel);

    std::vector<Row> _rows;
};

}  // namespace sumlace
