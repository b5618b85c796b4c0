#pragma once

#include <algorithm>

#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Game/Levels/LevelClassicController.h"
#include "MainGame/Screens/Game/PanelGame.h"
#include "Tests/Journeys/GameTest.h"
#include "Tests/MainGame/Game/Rules/LevelText.h"
#include "Tools/playtest/Board.h"

namespace sumlace {

/// The whole game, with a board to play on.
class BoardTest : public GameTest {
protected:
    using GameTest::GameTest;

    static GameStatus Status() { return GameManager::Instance().CurGameStatus(); }
    /// The seconds on the game screen's clock.
    static int PlayTime() { return GameManager::Instance().CurGameController()->GameScreen()->CurrentGamePlayTime(); }
    static CrossViewBase& Grid() { return playtest::OpenBoard().CrossView(); }
    static CellCrossGrid& Cell(int row, int column) { return *Grid().GetCrossGridByPosition({row, column}); }

    /// What the tray holds, slot by slot: "2 3 +".
    static std::string Tray() {
        std::string text;
        for (const CellLetterGrid* tile : playtest::OpenBoard().LetterView().SortAllGrids(true)) {
            text += (text.empty() ? "" : " ") + tile->Letter()->ToString();
        }
        return text;
    }
    static long FilledCount() { return std::ranges::count_if(Grid().GetAllInteractiveGrid(), &CellCrossGrid::IsFill); }

    void Enter(const std::string& homeButton) {
        game.Until([&] { return game.CanTap(homeButton); }, homeButton);
        game.Tap(homeButton);
        game.Until([&] { return !game.Has("PanelHome"); }, "the game screen");
        playtest::WaitForTiles(game);
    }
    /// Enter, past the question whether to give up the saved board of another level.
    void EnterGivingUpSavedBoard(const std::string& homeButton) {
        game.Until([&] { return game.CanTap(homeButton); }, homeButton);
        game.Tap(homeButton);
        game.Until([&] { return game.CanTap("PanelPopCommon/BtnSure"); }, "the question");
        game.Tap("PanelPopCommon/BtnSure");
        game.Until([&] { return !game.Has("PanelHome"); }, "the game screen");
        playtest::WaitForTiles(game);
    }
    void StartRelax() {
        StartAtHome();
        Enter("BtnRelax");
    }
    void StartDaily() {
        StatusUtil::ShowDailyModeGuide.Set(true);
        StartRelax();
        game.Act([] { GameManager::Instance().OpenDailyGame(20250615); });
    }

    /// Puts another level on the open board.
    void Show(const LevelConfigData& config) {
        const auto level = std::make_shared<LevelGameData>(LevelGameData::InitConfigData(config, GameType::Relax));
        game.Act([&] { GameManager::Instance().CurGameController()->StartGame(level, false, false); });
        playtest::WaitForTiles(game);
    }

    template <class Letter>
    void Place(Letter letter, int row, int column) {
        playtest::Place(game, LetterData(letter), Cell(row, column));
    }
    void PlaceOneAnswer() {
        const CrossViewBase::Cells cells = Grid().GetAllInteractiveGrid();
        const CellCrossGrid& empty = **std::ranges::find(cells, false, &CellCrossGrid::IsFill);
        playtest::Place(game, empty.GridData().preferData, empty);
    }
    /// Fills the open Daily board with wrong tiles, again and again, until the out-of-lives popup is ready for a tap.
    void LoseAllLives() {
        for (int round = 0; round < 5; ++round) {
            for (const CellCrossGrid* cell : Grid().GetAllInteractiveGrid()) {
                if (cell->IsFill()) game.Tap(playtest::CellTarget(*cell));
                playtest::WaitForTiles(game);
                for (const CellLetterGrid* tile : playtest::OpenBoard().LetterView().SortAllGrids(true)) {
                    if (*tile->Letter() == cell->GridData().preferData) continue;
                    playtest::Place(game, *tile->Letter(), *cell);
                    break;
                }
                if (game.Has("PanelPopDailyRestart")) return game.Wait(1);
            }
        }
        FAIL() << "the lives never ran out";
    }
    /// Taps a button that offers a video, and closes the video after that long.
    void WatchVideo(const std::string& button, double seconds) {
        game.Tap(button);
        game.Until("AdRewarded");
        game.Wait(seconds);
        game.Tap("BtnAdClose");
        game.Wait(1);
    }
    bool Heard(const std::string& sound) { return std::ranges::count(game.TakeSounds(), sound) > 0; }
};

}  // namespace sumlace
