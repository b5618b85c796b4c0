/*
 * Exercises the border between game and device in both directions: calls that go out for device
 * data, sound and vibration, and messages that come in through a scene object named
 * ArdoNativeInterface. The tests read the outcome from the log, from played sounds or from a
 * recording analytics SDK.
 */
#include "Host/Audio/Audio.h"
#include "Host/Base/Json.h"
#include "MainGame/Core/Native/AndroidNativeInterface.h"
#include "MainGame/Core/Native/ArdoNativeInterface.h"
#include "MainGame/Core/Native/MobileService.h"
#include "MainGame/Core/Native/PlatformUtil.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Online/Sdk/EngineAnalyticsSdk.h"
#include "Platform/Device/DeviceHelper.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

using NativeTest = CoreTest;

TEST_F(NativeTest, TheGameRunsWithoutAHelper) {
    // Without a helper, queries give neutral answers such as "-1", nullopt or false, and requests
    // return without an exception.
    EXPECT_EQ(AndroidNativeInterface::Inst().GetLastExitReasion(), "-1");
    EXPECT_EQ(PlatformUtil::GetUUIDInKeychain(), std::nullopt);
    EXPECT_EQ(PlatformUtil::GetCurrentCountry(), "");
    EXPECT_FALSE(PlatformUtil::HaveNotificatoinLimits());
    PlatformUtil::PickFromGallery();
    PlatformUtil::RateUs();
    EXPECT_TRUE(Logged("rate us:RateUs1True"));

    VelkManager::Instance().InitOpenAd();
    VelkManager::Instance().openAdRequest();
    EXPECT_FALSE(VelkManager::Instance().openAdIsReady());
}

TEST_F(NativeTest, SoundAndVibrationObeyTheirSwitches) {
    platform::InstallDeviceHelper();
    std::string played;
    host::Audio::OnPlay().Add(this, [&](const std::string& name) { played += name; });

    // The switches are set crosswise, one off while the other is on, so a method that looked at
    // the wrong switch would be caught.
    StatusUtil::SoundOn.Set(false);
    SoundManager::PlaySound("wrong");
    SoundManager::Vibrate(50);
    StatusUtil::SoundOn.Set(true);
    StatusUtil::VibrateOn.Set(false);
    SoundManager::PlaySound("right");
    SoundManager::Vibrate(60);

    EXPECT_EQ(played, "right");
    EXPECT_TRUE(Logged("Vibrate(50)"));
    EXPECT_FALSE(Logged("Vibrate(60)"));
}

TEST_F(NativeTest, TheDeviceTokenIsKeptOutOfTheLog) {
    host::Scene::Create("ArdoNativeInterface").Add<ArdoNativeInterface>();
    // The first argument has to match the name of the scene object created above.
    host::Scene::SendMessage("ArdoNativeInterface", "SetDeviceToken", "s3cret");
    EXPECT_EQ(MobileService::Instance().DeviceToken(), "s3cret");
    EXPECT_FALSE(Logged("s3cret"));
}

TEST_F(NativeTest, TheInstallReferrerBecomesAnAnalyticsEvent) {
    struct Recorder : EngineAnalyticsSdk {
        void CustomEvent(const std::string& name, const std::optional<ParamDic>& parameters) override {
            event = name + (parameters ? host::DumpJson(ToJsonObject(*parameters)) : "");
        }
        std::string event;
    };
    const auto recorder = std::make_shared<Recorder>();
    PlugSdk<EngineAnalyticsSdk>(recorder);
    host::Scene::Create("ArdoNativeInterface").Add<ArdoNativeInterface>();

    // "&" separates the event name from its parameters, "|" one pair from the next and "," key
    // from value. In the third case b is dropped for want of a value, c keeps 3 and loses 4, and
    // the part after the second "&" is ignored. An empty list or a repeated key sends no event.
    const std::pair<const char*, const char*> cases[] = {
        {"ref", "ref"}, {"ref&", ""}, {"ref&a,1|b|c,3,4&x", R"(ref{"a":"1","c":"3"})"}, {"ref&a,1|a,2", ""}};
    for (const auto& [message, event] : cases) {
        host::Scene::SendMessage("ArdoNativeInterface", "InstallReferrrerCallBack", message);
        // Emptying the record each time keeps a case without an event from being compared with the
        // previous one.
        EXPECT_EQ(std::exchange(recorder->event, ""), event) << message;
    }
    EXPECT_TRUE(StatusUtil::GetInstallReferrerInfo.Get());
}

}  // namespace
}  // namespace sumlace
