#include "Tests/Journeys/BoardTest.h"

namespace sumlace {
namespace {

class Tutorial : public BoardTest {
protected:
    void WaitForGuide() {
        game.Until("ImgTutorialHand");
        game.Wait(1);
    }
    void GoToNextLevel() {
        game.Until("PanelPopGameComplete");
        game.Act([] { host::EventBus::Send<GEvent_Game_Next_Level_Click>(); });
        game.Act([] { UIController::TopController().PopToRoot(false); });
    }
};

TEST_F(Tutorial, TeachesTappingThenDraggingAndLeadsToTheFirstLevel) {
    StatusUtil::ShowPersonalize.Set(true);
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
    StatusUtil::ShowPersonalize.Set(true);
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

}  // namespace
}  // namespace sumlace
