// A button that a player can reach must do something: the screen changes, or a page opens outside the game.

#include <map>
#include <set>
#include <sstream>

#include "Host/Base/Json.h"
#include "Host/Controls/Button.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "Tests/Journeys/GameTest.h"
#include "Tools/playtest/Targets.h"

namespace sumlace {
namespace {

class EveryButtonTest : public GameTest, public ::testing::WithParamInterface<std::string> {
protected:
    EveryButtonTest() : GameTest({.offline = true}) {}

    // Throws instead of asserting, because gtest's ASSERT macros cannot be used in a function that
    // returns a value. A panel that closes itself during the wait has no buttons left to try.
    host::SceneObject& OpenPanel() {
        game.Open(GetParam());
        game.Wait(6);  // long enough for a guide's forced reading time
        const host::Handle<UIPanel> panel = UIKit::Table().Find({.GameObjName = GetParam()});
        if (!panel) throw playtest::Failure(GetParam() + " closed by itself");
        return panel->Object();
    }

    static std::vector<host::SceneObject*> ReachableButtons(const host::SceneObject& panel) {
        std::vector<host::SceneObject*> buttons;
        for (host::Button* button : panel.GetAllInChildren<host::Button>()) {
            // A button counts if it is running and a player's tap would reach it, so covered or
            // inactive ones are left out.
            if (button->IsRunning() && playtest::IsReachable(button->Object())) buttons.push_back(&button->Object());
        }
        return buttons;
    }

    /// One line for each object on screen, without those that change by themselves, such as a clock.
    static std::map<std::string, std::string> Steady(const std::string& dump, const std::set<std::string>& moving) {
        // Reads a dump with one JSON object to a line and files each line under its path, so that
        // two dumps can be compared object by object.
        std::map<std::string, std::string> objects;
        std::istringstream lines(dump);
        for (std::string line; std::getline(lines, line);) {
            std::string path = host::ParseJson(line).value().at("path").get<std::string>();
            if (!moving.contains(path)) objects.emplace(std::move(path), line);
        }
        return objects;
    }
};

TEST_P(EveryButtonTest, EveryReachableButtonDoesSomething) {
    StartAtHome();
    const size_t count = ReachableButtons(OpenPanel()).size();
    // Without this, a panel with no reachable button would pass with nothing tested.
    ASSERT_GT(count, 0u);
    for (size_t index = 0; index < count; ++index) {
        // Each button gets a freshly started game, since the one before may have closed the panel
        // or changed what is stored. The list of buttons must come out equally long each time for
        // the index to mean the same button.
        game.Restart();
        game.Until("PanelHome");
        const std::vector<host::SceneObject*> buttons = ReachableButtons(OpenPanel());
        ASSERT_EQ(buttons.size(), count);
        const std::string path = buttons[index]->Path();
        SCOPED_TRACE(path);
        // Drops pages opened earlier, so that any found after the tap come from the tap.
        game.TakeOpenedUrls();
        const std::map<std::string, std::string> first = Steady(game.Dump(), {});
        game.Wait(2);
        std::map<std::string, std::string> before = Steady(game.Dump(), {});
        std::set<std::string> moving;
        // Two dumps two seconds apart, with no tap between them, show what changes by itself.
        // Those objects are left out on both sides, or a running clock would make a dead button
        // look alive.
        for (const auto& [object, line] : before) {
            if (!first.contains(object) || first.at(object) != line) moving.insert(object);
        }
        std::erase_if(before, [&](const auto& entry) { return moving.contains(entry.first); });

        game.TapAt(buttons[index]->ScreenRect().Center());
        game.Wait(2);
        const bool changed = Steady(game.Dump(), moving) != before;
        EXPECT_TRUE(changed || !game.TakeOpenedUrls().empty()) << path << " does nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(TheMainRoad, EveryButtonTest,
                         ::testing::Values("PanelPopGameComplete", "PanelPopLevelChoose", "PanelPopLevelChooseGuide",
                                           "PanelPopSpecialModeGuide", "PanelPopDailyModeGuide", "PanelPopPause",
                                           "PanelPopRestartConfirm", "PanelPopRankBadgeDisplay", "PanelPopUpdate",
                                           "PanelPopPersonalize", "PanelPopGDPR", "PanelPopNotification",
                                           "PanelPopPushReward", "PanelHome", "PanelGame", "PanelPopSettingNew",
                                           "PanelPopRate"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sumlace
