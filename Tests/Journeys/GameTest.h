#pragma once

#include <gtest/gtest.h>

#include "MainGame/Data/Save/StatusUtil.h"
#include "Tools/playtest/Driver.h"

namespace sumlace {

/// The whole game on a new data folder, not yet started. An error in the log fails the test unless the test takes it.
class GameTest : public ::testing::Test {
protected:
    explicit GameTest(playtest::Options options = {}) : game(std::move(options)) {}

    void TearDown() override {
        for (const std::string& error : game.TakeErrors()) ADD_FAILURE() << "logged error: " << error;
    }

    /// Launches as a player who has seen the privacy notice and finished the tutorial.
    void StartAtHome() {
        StatusUtil::ShowPersonalize.Set(true);
        StatusUtil::ClassicGameIndex.Set(2);
        game.Start();
        game.Until("PanelHome");
    }

    /// Quits, so that the next start is on a screen 1080 wide and that high.
    void LaunchOnScreenOfHeight(float height) {
        game.LaunchOptions().size = {1080, height};
        game.Quit();
    }

    void TapAndWait(const std::string& target) {
        game.Tap(target);
        game.Wait(1);
    }

    /// From the home screen, past what may greet the player there, into the settings.
    void OpenSettingsFromHome() {
        game.Wait(2);
        if (game.Has("PanelPopEventEntrance")) TapAndWait("PanelPopEventEntrance/BtnClose");
        if (game.Has("AdConsent")) TapAndWait("BtnAdConsent");
        TapAndWait("BtnSetting");
    }

    playtest::Driver game;
};

}  // namespace sumlace
