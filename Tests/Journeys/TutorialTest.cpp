#include <cmath>
#include <vector>

#include "Host/Graphics/Text.h"
#include "Host/Scene/CanvasGroup.h"
#include "Tests/Journeys/BoardTest.h"

namespace sumlace {
namespace {

class Tutorial : public BoardTest {
protected:
    // Offline, so that no ad comes between the levels.
    explicit Tutorial(playtest::Options options = {.offline = true}) : BoardTest(std::move(options)) {
        StatusUtil::ShowPersonalize.Set(true);
    }

    void WaitForGuide() {
        game.Until("ImgTutorialHand");
        game.Wait(1);
    }

    /// Taps whatever leads on from a solved level, until the next one is running or the home screen shows.
    void GoToNextLevel() {
        game.Until("PanelPopGameComplete");
        for (int turn = 0; turn < 10 && game.Has("PanelPopGameComplete"); ++turn) {
            game.Wait(4);
            for (const char* button : {"PanelPopRate/BtnClose", "BtnNext", "BtnClassic", "BtnHome"}) {
                if (game.CanTap(button)) game.Tap(button);
            }
            game.Wait(0.5);
        }
    }

    /// Six levels, which is once through the ladder's pattern. The app is restarted in the middle of the third.
    void PlayRound(const std::string& homeButton) {
        for (int level = 1; level <= 6; ++level) {
            if (game.Has("PanelHome")) Enter(homeButton);
            ASSERT_EQ(game.TextOf("TextLevelIndex"), "Level " + std::to_string(level));
            if (level == 3) {
                PlaceOneAnswer();
                game.Restart();
                Enter(homeButton);
                EXPECT_EQ(FilledCount(), 1);
            }
            game.Solve();
            GoToNextLevel();
        }
        if (!game.Has("PanelHome")) game.Tap("BtnClassicBack");
    }
};

TEST_F(Tutorial, TeachesTappingThenDraggingAndLeadsToTheFirstLevel) {
    game.Start();
    WaitForGuide();
    EXPECT_EQ(game.TextOf("TextTutorialGuide"), "Tap the empty cell.");
    EXPECT_FALSE(game.Has("BtnHint") || game.Has("BtnLevelChange") || game.Has("TextLevelIndex"));
    game.Drag("tile:0", "cell:0,2");
    EXPECT_EQ(Tray(), "2");

    game.Tap("cell:0,2");
    game.Tap("cell:0,2");  // would deselect in free play
    EXPECT_FALSE(game.Has("ImgTutorialLightGrid"));
    game.Tap("tile:0");
    EXPECT_EQ(Status(), GameStatus::Finish);
    game.Wait(0.5);
    EXPECT_FALSE(game.Has("TextTutorialGuide")) << "the guide asks for no more once the board is solved";
    GoToNextLevel();

    WaitForGuide();
    game.Tap("cell:0,2");
    EXPECT_FALSE(Grid().HasSelectGrid());
    game.Drag("tile:1", "cell:4,4");
    game.Drag("tile:0", "cell:4,4");
    EXPECT_EQ(Tray(), "3 5");
    Place(3, 0, 2);
    EXPECT_FALSE(game.Has("ImgTutorialHand"));
    EXPECT_EQ(StatusUtil::ClassicProcGameData.Get(), "");

    game.Wait(0.5);
    game.Tap("cell:4,4");
    game.Tap("tile:0");
    GoToNextLevel();
    EXPECT_EQ(StatusUtil::ClassicGameIndex.Get(), 2);
    EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 1");
    EXPECT_TRUE(game.CanTap("BtnHint"));
    EXPECT_FALSE(game.Has("TextTutorialGuide"));
    EXPECT_NE(StatusUtil::ClassicProcGameData.Get(), "") << "a level reached by Next is saved before the first move";
}

TEST_F(Tutorial, AGuidedLevelThatWasLeftStartsFromItsFirstStep) {
    StatusUtil::ClassicGameIndex.Set(1);
    game.Start();
    WaitForGuide();
    Place(3, 0, 2);

    game.Restart();
    WaitForGuide();
    EXPECT_EQ(Tray(), "3 5");
    game.Solve();
    EXPECT_EQ(Status(), GameStatus::Finish);
}

// The hand shows a drag: its fingertip comes to the tile that the step wants, and a likeness of that tile travels under
// it into the tile's own cell.
TEST_F(Tutorial, TheHandCarriesTheTileThatTheStepWantsIntoItsCell) {
    StatusUtil::ClassicGameIndex.Set(1);
    game.Start();
    WaitForGuide();
    const host::Vec2 tile = game.PointOf("tile:0");
    const host::Vec2 cell = game.PointOf("cell:0,2");
    std::vector<host::Vec2> carried;
    std::vector<host::Vec2> handFromTile;
    for (int sample = 0; sample < 40; ++sample) {
        game.Wait(0.1);
        const host::SceneObject& likeness = game.Find("TutorialCarriedTile");
        if (likeness.Get<host::CanvasGroup>()->Alpha() < 0.5f) continue;
        EXPECT_EQ(likeness.GetInChildren<host::Text>()->GetText(), "3");
        carried.push_back(likeness.ScreenRect().Center());
        handFromTile.push_back(game.Find("ImgTutorialHand").ScreenRect().Center() - carried.back());
    }
    ASSERT_FALSE(carried.empty());
    const auto distance = [](host::Vec2 a, host::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    const auto nearest = [&](host::Vec2 point) {
        return std::ranges::min(carried, {}, [&](host::Vec2 at) { return distance(at, point); });
    };
    EXPECT_LT(distance(nearest(tile), tile), 20) << "it starts on the tile";
    EXPECT_LT(distance(nearest(cell), cell), 20) << "it ends in the cell";
    for (const host::Vec2 offset : handFromTile) EXPECT_LT(distance(offset, handFromTile[0]), 1) << "the hand holds it";
    // The fingertip is at the hand's upper left corner.
    const host::Vec2 handSize = game.Find("ImgTutorialHand").ScreenRect().Size();
    EXPECT_LT(distance(handFromTile[0], host::Vec2{handSize.x / 2, -handSize.y / 2}), 40) << "the fingertip is on it";
}

// The other tile can't be dragged first, and the hand at once shows again which one can.
TEST_F(Tutorial, DraggingTheOtherTileFirstStartsTheHandOverFromTheTileToDrag) {
    StatusUtil::ClassicGameIndex.Set(1);
    game.Start();
    WaitForGuide();
    const host::Vec2 tile = game.PointOf("tile:0");
    const auto carriedFromTile = [&] {
        const host::Vec2 at = game.Find("TutorialCarriedTile").ScreenRect().Center();
        return std::hypot(at.x - tile.x, at.y - tile.y);
    };
    game.Until([&] { return carriedFromTile() > 20; }, "the hand on its way");
    game.Drag("tile:1", "cell:4,4");
    EXPECT_EQ(Tray(), "3 5");
    EXPECT_LT(carriedFromTile(), 1);
    EXPECT_EQ(game.TextOf("TextTutorialGuide"), "You can also drag a number onto a cell.");
}

// A beginner who overshoots the cell that the hand points at still drops the tile there.
TEST_F(Tutorial, TheDraggedTileKeepsTheCellOfThreeAsItsTargetUntilItIsOutOfReach) {
    StatusUtil::ClassicGameIndex.Set(1);
    game.Start();
    WaitForGuide();
    const auto dragOver = [&](const std::vector<std::string>& targets, host::Vec2 end) {
        game.Press(game.PointOf("tile:0"));
        for (const std::string& target : targets) game.MoveTo(game.PointOf(target));
        game.MoveTo(end);
        game.Release(end);
        game.Wait(1);
    };
    dragOver({"cell:0,2"}, game.PointOf("cell:4,4"));
    EXPECT_EQ(Cell(0, 2).Letter(), LetterData(3));
    EXPECT_EQ(Tray(), "5");

    game.Restart();
    WaitForGuide();
    dragOver({"cell:0,2"}, game.PointOf("tile:1") + host::Vec2{0, -300});
    EXPECT_EQ(Tray(), "3 5") << "with no cell within reach the tile goes home";
}

// The hint button is hidden in the guided levels, but the developer tools can still send a hint.
TEST_F(Tutorial, ANewPlayerGetsThroughARoundOfBothLadders) {
    game.Start();
    for (int level = 0; level < 2; ++level) {
        WaitForGuide();
        game.Solve();
        GoToNextLevel();
    }
    const auto ladders = [] {
        return std::tuple(StatusUtil::CurRelaxRankLevel.Get(), StatusUtil::CurRelaxRankLevelStarsCount.Get(),
                          StatusUtil::CurChallengeRankLevel.Get(), StatusUtil::CurChallengeRankLevelStarsCount.Get());
    };
    EXPECT_EQ(ladders(), std::tuple(2, 0, 2, 0)) << "the tutorial earns the first star";
    // The early stars come every three levels, and no goal of theirs may hold one back.
    PlayRound("BtnRelax");
    EXPECT_EQ(ladders(), std::tuple(3, 0, 2, 0));
    PlayRound("BtnChallenge");
    EXPECT_EQ(ladders(), std::tuple(3, 0, 3, 0));

    EXPECT_EQ(StatusUtil::ClassicGameEasyCount.Get(), 4);
    EXPECT_EQ(StatusUtil::ClassicGameNormalCount.Get(), 2);
    EXPECT_EQ(StatusUtil::ClassicGameHardCount.Get(), 4);
    EXPECT_EQ(StatusUtil::ClassicGameExpertCount.Get(), 1);
    EXPECT_EQ(StatusUtil::ClassicGameHellCount.Get(), 1);
}

class TutorialOfATester : public Tutorial {
protected:
    TutorialOfATester() : Tutorial({.testBuild = true, .offline = true}) {}

    void StartAutoSolve() {
        game.Tap("BtnCheatSetting");
        game.Until("BtnCheatAutoSolve");
        game.Tap("BtnCheatAutoSolve");
    }
    void WaitForTheFinish() {
        game.Until([] { return Status() == GameStatus::Finish; }, "the hints to solve the level");
    }
};

// A hint passes none of the guide's gates. Turned away, it must leave the tile in the tray and the cell empty.
TEST_F(TutorialOfATester, AutoSolveKeepsToTheGuidedStepsAndEndsBothLevels) {
    game.Start();
    WaitForGuide();
    StartAutoSolve();
    game.Wait(3);
    EXPECT_EQ(Tray(), "2");
    EXPECT_EQ(FilledCount(), 0);
    EXPECT_FALSE(game.Has("ImgToast")) << game.TextOf("ImgToast");
    EXPECT_TRUE(game.CanTap("tile:0"));

    game.Tap("cell:0,2");
    WaitForTheFinish();
    EXPECT_EQ(Tray(), "");
    GoToNextLevel();

    WaitForGuide();
    StartAutoSolve();
    WaitForTheFinish();
    EXPECT_FALSE(game.Has("ImgToast"));
    GoToNextLevel();
    EXPECT_EQ(StatusUtil::ClassicGameIndex.Get(), 2);
    EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 1");
}

}  // namespace
}  // namespace sumlace
