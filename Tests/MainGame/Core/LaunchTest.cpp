/*
 * Replays launches, updates, focus changes and errors on a runtime that can be restarted within a
 * test. Saved StatusUtil values survive Restart, which lets several launches in a row build on
 * each other, while the launch managers are fetched again after it. Events and log entries are
 * raised by hand, and the tests check the counters, texts and scene objects that result.
 */
#include <thread>

#include "Host/Controls/Button.h"
#include "Host/Graphics/Text.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Launch/ErrorLogUtil.h"
#include "MainGame/Core/Launch/MonoService.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

class LaunchTest : public CoreTest {
protected:
    /// Returns whether the launch asks for the migration.
    bool LaunchAfter(double days) {
        *options.virtualUnixTime += days * 86400;
        Restart();
        LaunchManager::Instance().Init();
        return LaunchManager::Instance().IsNeedSyncClassicLevelData;
    }
};

TEST_F(LaunchTest, CountsLaunchesAndDays) {
    EXPECT_FALSE(LaunchAfter(0));
    EXPECT_TRUE(StatusUtil::IsNewPlayer.Get());
    EXPECT_EQ(StatusUtil::InstallVersion.Get(), host::Application::Version());

    // From a start at noon, 0.4 days lead to 21:36 on the same date, another 0.2 to 02:24 on the
    // next, and 365 to a third date. With the first launch that makes four launches on three days.
    for (const double days : {0.4, 0.2, 365.0}) LaunchAfter(days);
    EXPECT_FALSE(StatusUtil::IsNewPlayer.Get());
    EXPECT_EQ(StatusUtil::LaunchTime.Get(), 4);
    EXPECT_EQ(StatusUtil::LaunchDay.Get(), 3);
}

TEST_F(LaunchTest, AnUpdateFromBeforeTheLaddersMigratesOnce) {
    LaunchAfter(0);
    StatusUtil::CurrentVersion.Set("1.1.5");
    EXPECT_FALSE(LaunchAfter(0));
    StatusUtil::CurrentVersion.Set("1.1.4");
    EXPECT_TRUE(LaunchAfter(0));
    // The launch before has saved the current version, so the migration is not asked for again,
    // while UpdateFromVersion still holds the old one.
    EXPECT_FALSE(LaunchAfter(0));
    EXPECT_EQ(StatusUtil::UpdateFromVersion.Get(), "1.1.4");
}

TEST_F(LaunchTest, ASavedVersionThatIsNoNumberNeitherStopsTheStartNorMigrates) {
    LaunchAfter(0);
    for (const char* version : {"", "beta", "1.2.0-202506151200"}) {
        StatusUtil::CurrentVersion.Set(version);
        EXPECT_FALSE(LaunchAfter(0)) << version;
        EXPECT_EQ(StatusUtil::CurrentVersion.Get(), host::Application::Version());
    }
}

TEST_F(LaunchTest, LosingFocusCountsOnlyAfterThePreload) {
    std::string heard;
    host::EventBus::Register<GEvent_Application_Pause>(this, [&](const auto&) { heard += "pause "; });
    host::EventBus::Register<GEvent_Application_Loss_Focus>(this, [&](const auto&) { heard += "loss "; });
    host::EventBus::Register<GEvent_Application_Quit>(this, [&](const auto&) { heard += "quit"; });

    runtime->SetFocus(false);
    runtime->SetFocus(true);
    // Before IsInited is set, both losing and regaining focus raise a pause and no loss. The
    // exchange empties the record for the next phase.
    EXPECT_EQ(std::exchange(heard, ""), "pause pause ");

    LaunchManager::Instance().IsInited = true;
    runtime->SetFocus(false);
    EXPECT_EQ(heard, "pause loss ");
    EXPECT_EQ(LaunchManager::Instance().LevelAppTime, options.virtualUnixTime);
    runtime.reset();
    EXPECT_TRUE(heard.ends_with("quit"));
}

TEST_F(LaunchTest, APersistentSingletonKeepsItsPlace) {
    // With IsPersistence set, the first instance stays and the object of a later one is destroyed.
    // MonoService below follows the opposite rule: the newer instance takes over.
    struct Keeper : VelkMonoSingleton<Keeper> {
        Keeper() { IsPersistence = true; }
    };
    Keeper& first = host::Scene::Create("First").Add<Keeper>();
    EXPECT_TRUE(host::Scene::Create("Second").Add<Keeper>().Object().IsDestroyed());
    EXPECT_EQ(Keeper::TryInstance(), &first);

    host::Scene::Create("Old").Add<MonoService>();
    MonoService& replacement = host::Scene::Create("New").Add<MonoService>();
    EXPECT_EQ(MonoService::TryInstance(), &replacement);
    replacement.Destroy();
    Advance(0.1);
    EXPECT_EQ(MonoService::TryInstance(), nullptr);
}

TEST_F(LaunchTest, TheErrorWindowShowsTheLatestErrorToDevelopersOnly) {
    host::Scene::Create("ErrorLogUtil").Add<ErrorLogUtil>();
    // Time must pass before the look-up, so that the window can follow what was logged or clicked.
    const auto shown = [this] {
        Advance(0.1);
        const host::SceneObject* text = host::Scene::Find("TextError");
        return text ? text->Get<host::Text>()->GetText() : "nothing";
    };
    host::Log::Error("hidden from players");
    EXPECT_EQ(shown(), "nothing");

    TestManager::Instance().SetShowLog(true);
    host::Log::Error("first");
    // Errors may come from another thread. join makes sure that this one is logged before the
    // warning, which must not replace it.
    std::thread([] { host::Log::Error("second"); }).join();
    host::Log::Warning("no error");
    EXPECT_EQ(shown(), "second\n");

    host::Scene::Find("BtnCloseError")->Get<host::Button>()->OnClick();
    EXPECT_EQ(shown(), "nothing");
    host::Log::Error("third");
    EXPECT_EQ(shown(), "third\n");
}

}  // namespace
}  // namespace sumlace
