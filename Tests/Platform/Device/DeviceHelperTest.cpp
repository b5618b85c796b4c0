/*
 * Checks the device helper through PlatformUtil and AndroidNativeInterface, with its answers
 * coming back as VelkManager events. The fixture installs the helper and records each picked path
 * and each report that no picture can be picked. Changes to `options` are followed by a Restart,
 * so that the next run starts with them. Gallery tests take their picture from a script on the
 * virtual clock, and from a program found on PATH on the real one.
 */
#include <cstdlib>
#include <thread>

#include "Host/Base/Json.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Core/Native/AndroidNativeInterface.h"
#include "MainGame/Core/Native/PlatformUtil.h"
#include "Platform/Device/DeviceHelper.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

namespace fs = std::filesystem;

/// Reaches the helper the way the game does, so a method that the two sides spell differently fails here.
class DeviceHelperTest : public CoreTest {
protected:
    DeviceHelperTest() { Install(); }

    // Hides the base's Restart so that each new run gets the helper and both listeners again. What
    // was recorded before is kept, not cleared.
    void Restart() {
        CoreTest::Restart();
        Install();
    }

    /// Calls the gallery on the real clock with only the folder to search for programs.
    void PickWithProgramsOf(const fs::path& programs) {
        options.virtualUnixTime.reset();
        Restart();
        // Copied into a string, since the pointer from getenv may not survive the setenv below.
        const std::string searchPath = std::getenv("PATH");
        setenv("PATH", programs.c_str(), 1);
        PlatformUtil::PickFromGallery();
        // PATH belongs to the whole process, so it is put back as soon as the call returns.
        setenv("PATH", searchPath.c_str(), 1);
    }

    std::vector<std::string> picked;
    int unavailable = 0;

private:
    void Install() {
        platform::InstallDeviceHelper([] { return "https://store.test/"; });
        VelkManager::Instance().OnSelectImage.Add(this, [this](const std::string& path) { picked.push_back(path); });
        VelkManager::Instance().OnSelectImageUnavailable.Add(this, [this] { ++unavailable; });
    }
};

TEST_F(DeviceHelperTest, TheIdBelongsToTheDataFolder) {
    const auto id = PlatformUtil::GetUUIDInKeychain();
    Restart();
    EXPECT_EQ(PlatformUtil::GetUUIDInKeychain(), id);
    options.dataFolder += "2";
    Restart();
    EXPECT_NE(PlatformUtil::GetUUIDInKeychain(), id);
}

TEST_F(DeviceHelperTest, AnswersEveryCallOfTheBridge) {
    // A script stands between language and region here, so taking the second part would give
    // "Hant" instead of "TW".
    options.culture = "zh-Hant-TW";
    Restart();
    std::vector<std::string> opened;
    host::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    bool granted = false;
    VelkManager::Instance().OnPhotoRequestEnd.Add(this, [&](bool answer) { granted = answer; });

    using Helper = AndroidNativeInterface;
    Helper& helper = Helper::Inst();
    for (const auto call :
         {&Helper::RequestNotificationPermission, &Helper::RequestReadPermission, &Helper::ShowOption,
          &Helper::OpenCamera, &Helper::RateUs, &Helper::InstallReferer, &Helper::Home, &Helper::OOM}) {
        (helper.*call)();
    }
    for (const auto call : {&Helper::ScanFile, &Helper::ShareGame, &Helper::openPackage}) (helper.*call)("text");
    helper.SavePngAndUpdate("a.png", "folder");
    helper.FlashLight(true);
    Advance(0.1);

    EXPECT_TRUE(granted && helper.HaveReadPermission() && helper.HaveNotificatoinLimits());
    EXPECT_EQ(opened, std::vector<std::string>(2, "https://store.test/"));
    EXPECT_EQ(helper.GetCurrentCountry(), "TW");
    EXPECT_GE(helper.GetVersionCode(), 10200);
    EXPECT_TRUE(Logged("Camera not available"));
}

TEST_F(DeviceHelperTest, AnUncleanEndIsReportedAtTheNextStart) {
    // Ends the fixture's first run in the ordinary way, which becomes the older entry, exits[1]
    // with type 1. The run copied below is the newer one, exits[0] with type 2.
    Restart();
    // A copy of the folder while the app runs is what a kill leaves behind.
    const fs::path killed = folder.Path() / "killed";
    fs::copy(options.dataFolder, killed);
    options.dataFolder = killed;
    Restart();

    const host::Json exits = host::ParseJson(AndroidNativeInterface::Inst().GetLastExitReasion())->at("exitHistorys");
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_EQ(exits[0]["exitType"], 2);
    EXPECT_EQ(exits[0]["timeStamp"], "1749988800000");
    EXPECT_EQ(exits[1]["exitType"], 1);
}

TEST_F(DeviceHelperTest, OnTheVirtualClockAScriptPicksThePicture) {
    // No picture has been set yet, so this call must add nothing: only the second one shows up in
    // `picked`.
    PlatformUtil::PickFromGallery();
    platform::SetGalleryPicture("/pictures/cat.png");
    PlatformUtil::PickFromGallery();
    Advance(0.1);
    EXPECT_EQ(picked, std::vector<std::string>{"/pictures/cat.png"});
}

TEST_F(DeviceHelperTest, OnTheRealClockTheInstalledChooserIsAsked) {
    const fs::path chooser = folder.Path() / "kdialog";
    // The space and the dollar sign would spoil the path if a shell split or expanded it on the
    // way back.
    host::WriteFileAtomically(chooser, "#!/bin/sh\necho '/my pictures/$cat.png'\n");
    fs::permissions(chooser, fs::perms::owner_all);
    PickWithProgramsOf(folder.Path());
    // Checked before the loop, which ends only once a picture arrives.
    ASSERT_EQ(TakeLog(host::LogType::Error).size(), 0u);

    while (picked.empty()) {
        runtime->RunFrame();
        std::this_thread::yield();
    }
    EXPECT_EQ(picked[0], "/my pictures/$cat.png");
    EXPECT_EQ(unavailable, 0);
}

TEST_F(DeviceHelperTest, WithoutAChooserTheGameHearsThatNoPictureCanBePicked) {
    // An empty folder as the whole PATH, so no chooser can be found even if the machine has one.
    const host::TemporaryFolder noPrograms;
    PickWithProgramsOf(noPrograms.Path());
    EXPECT_EQ(TakeLog(host::LogType::Error).size(), 1u);
    runtime->RunFrame();
    EXPECT_EQ(unavailable, 1);
    EXPECT_TRUE(picked.empty());
}

}  // namespace
}  // namespace sumlace
