/*
 * Checks the addresses that GameConfig builds from the settings, and that Init throws for a daily
 * date it can't accept.
 */
#include "Host/Runtime/Settings.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

using GameConfigTest = CoreTest;

void Set(const char* key, std::string value) {
    host::Settings::Override(key, std::move(value));
}

TEST_F(GameConfigTest, AddressesComeFromTheSettingsAndTheServerIsChosenOnce) {
    Set("services.game_root", "https://game.test/");
    Set("services.game_test_root", "https://other.test");
    Set("services.pages_root", "https://pages.test");
    // The build switch changes after the start, yet MAIN_URL stays at the game root. Whether a
    // root ends in a slash or not, each address has exactly one there.
    TestManager::Instance().Product = false;
    EXPECT_EQ(GameConfig::MAIN_URL(), "https://game.test/");
    EXPECT_EQ(GameConfig::URL_TEST_ROOT(), "https://other.test/");
    EXPECT_EQ(GameConfig::URL_Store(), "https://pages.test/store.html");
}

TEST_F(GameConfigTest, ASenselessDailyRangeStopsTheStart) {
    for (const char* lastDate : {"soon", "2024-4-30"}) {
        Set("daily.last_date", lastDate);
        EXPECT_THROW(GameConfig::Init(), std::runtime_error) << lastDate;
    }
}

}  // namespace
}  // namespace sumlace
