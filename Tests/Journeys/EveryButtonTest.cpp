// A button that a player can reach must do something: the screen changes, or a page opens outside the game.

#include "Host/Controls/Button.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "Tests/Journeys/GameTest.h"
#include "Tools/playtest/Targets.h"

namespace sumlace {
namespace {

class EveryButtonTest : public GameTest, public ::testing::WithParamInterface<std::string> {
protected:
    EveryButtonTest() : GameTest({.offline = true}) {}

    host::SceneObject& OpenPanel() {
        game.Open(GetParam());
        game.Wait(2);
        const host::Handle<UIPanel> panel = UIKit::Table().Find({.GameObjName = GetParam()});
        if (!panel) throw playtest::Failure(GetParam() + " closed by itself");
        return panel->Object();
    }

    static std::vector<host::SceneObject*> ReachableButtons(const host::SceneObject& panel) {
        std::vector<host::SceneObject*> buttons;
        for (host::Button* button : panel.GetAllInChildren<host::Button>()) {
            if (button->IsRunning() && playtest::IsReachable(button->Object())) buttons.push_back(&button->Object());
        }
        return buttons;
    }
};

TEST_P(EveryButtonTest, EveryReachableButtonDoesSomething) {
    StartAtHome();
    const size_t count = ReachableButtons(OpenPanel()).size();
    ASSERT_GT(count, 0u);
    for (size_t index = 0; index < count; ++index) {
        game.Restart();
        game.Until("PanelHome");
        const std::vector<host::SceneObject*> buttons = ReachableButtons(OpenPanel());
        ASSERT_EQ(buttons.size(), count);
        const std::string path = buttons[index]->Path();
        SCOPED_TRACE(path);
        game.TakeOpenedUrls();
        const std::string before = game.Dump();
        game.TapAt(buttons[index]->ScreenRect().Center());
        game.Wait(2);
        EXPECT_TRUE(game.Dump() != before || !game.TakeOpenedUrls().empty()) << path << " does nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(TheMainRoad, EveryButtonTest,
                         ::testing::Values("PanelPopGameComplete", "PanelPopLevelChoose", "PanelPopLevelChooseGuide",
                                           "PanelPopSpecialModeGuide", "PanelPopDailyModeGuide", "PanelPopPause",
                                           "PanelPopRestartConfirm", "PanelPopRankBadgeDisplay", "PanelPopUpdate",
                                           "PanelPopPersonalize", "PanelPopGDPR", "PanelPopNotification",
                                           "PanelPopPushReward", "PanelHome"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sumlace
