#pragma once

#include "MainGame/Game/Board/Tutorial/TutorialStatus.h"
#include "MainGame/Game/Flow/GameControllerBase.h"

namespace sumlace {

class GameViewTutorial;

/// Takes a new player through the two guided levels, step by step. For a player who is past them, it plays a
/// tutorial level like a Classic one.
class GameTutorialController : public GameControllerBase {
public:
    GameMode GetGameMode() const override { return GameMode::Tutorial; }
    void StartGame(Level levelGameData, bool needReset, bool startSaveData) override;
    void ResetGameView(Level levelGameData) override;
    void ExecuteSaveGameDataProgress() override;

    TutorialStatus GetTutorialStatus() const { return _tutorialStatus; }
    void SetTutorialStatus(TutorialStatus status);

protected:
    std::string GetGameViewPrefabName() const override { return "gameviewtutorial"; }
    void InitGameView(bool needReset) override;

private:
    GameViewTutorial& TutorialView() const;
    void OnTutorialStatusChange(TutorialStatus status);

    TutorialStatus _tutorialStatus = TutorialStatus::None;
};

}  // namespace sumlace
