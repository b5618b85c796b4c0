/*
 * Exercises the ad plugin from the game's side: through the bridge that VynSdkBridge returns,
 * through VynAdSdk and through the ad handler. What comes of a call is read back from return
 * values, recorded analytics events, logged errors and the objects in the scene. The tests open
 * ads and dialogs by code and close them by tapping their buttons, so showing, hit testing and
 * dismissal are covered together.
 */
#include "MainGame/Ads/VynSdk/Bridges/VynAdjustTokens.h"
#include "Tests/MainGame/Ads/AdsTest.h"

namespace sumlace {
namespace {

using AdPluginTest = AdsTest;

// A name or an argument type on which bridge and plugin disagree throws. These are the calls that play never makes.
TEST_F(AdPluginTest, BothBridgesTakeTheRarelyUsedCalls) {
    using B = VynSdkBase;
    remote->values = {{"text", "remote"}, {"number", "2.5"}};
    // The setting chooses the bridge, so it is overridden before VynSdkBridge is asked in each
    // pass. Where the two should differ, the expected value is written in terms of `real`.
    for (const bool real : {true, false}) {
        host::Settings::Override("ads.enabled", real);
        B& bridge = VynSdkBridge();
        bridge.InitializeSdk();
        bridge.SetDefaultMediation(Mediation::Max);
        bridge.SwitchMediation(Mediation::Admob);
        bridge.SetIsLogTaEvent(true);
        bridge.SetIsLogFirebaseAdImpressionEvent(true);
        bridge.SetHasUserConsent(true);
        bridge.SetGameLevel(1);
        bridge.SetUserId("u");
        bridge.SetExtraParameter("k", std::nullopt);
        bridge.LoadMRec("m", AdPosition::TopRight, std::nullopt);
        // A braced list deduces a single element type, so the methods grouped in one loop must
        // share a signature, or this does not compile.
        for (auto call : {&B::LoadOpenAd, &B::ShowOpenAd, &B::ShowMRec}) (bridge.*call)("u", std::nullopt);
        for (auto call : {&B::HideMRec, &B::DestroyMRec, &B::DestroyOpenAd}) (bridge.*call)("u");
        for (auto call :
             {&B::IsBannerReady, &B::IsMRecReady, &B::IsInterstitialReady, &B::IsOpenAdReady, &B::IsRvReady})
            EXPECT_FALSE((bridge.*call)("u"));
        for (auto call : {&B::SetInterstitialReloadAfterFailed, &B::SetOpenAdReloadAfterFailed,
                          &B::SetRVReloadAfterFailed, &B::EnableBannerAutoRefresh, &B::EnableMRecAutoRefresh}) {
            (bridge.*call)("u", true);
        }
        for (auto call : {&B::SetBannerExtraParametersForMax, &B::SetMRecExtraParametersForMax,
                          &B::SetInterstitialExtraParametersForMax, &B::SetOpenAdExtraParametersForMax,
                          &B::SetRewardedExtraParametersForMax}) {
            (bridge.*call)("u", "k", "v");
        }
        EXPECT_EQ(bridge.GetSdkVersion() == "ardo_editor_placeholder", !real);
        // The real bridge follows the later SwitchMediation, while the other still reports Max.
        EXPECT_EQ(bridge.GetMediation(), real ? Mediation::Admob : Mediation::Max);
        EXPECT_EQ(bridge.IsLogTaEvent() && bridge.IsLogFirebaseAdImpressionEvent(), real);
        EXPECT_EQ(bridge.GetFrequencyOfEvent(CountedEvent::Top60), real ? 0 : -1);
        EXPECT_EQ(bridge.GetLtAdValue(), 0);
        EXPECT_EQ(bridge.GetRcString("text", "default"), real ? "remote" : "default");
        EXPECT_EQ(bridge.GetRcDouble("number", 1), real ? 2.5 : 1);
        // The remote value is "remote", which is no integer, so the real bridge falls back to 7
        // just as the other does.
        EXPECT_EQ(bridge.GetRcInt("text", 7), 7);
        // The key is missing for both: the real bridge hands back the default, true, while the
        // other answers false whatever the default.
        EXPECT_EQ(bridge.GetRcBool("missing", true), real);
        EXPECT_FALSE(bridge.IsSdkInitialized() || bridge.IsSubjectToGdpr() || bridge.ShowConsentDialog(true));
    }
    EXPECT_EQ(TakeLog(host::LogType::Error).size(), 1u) << "the second bridge finds a receiver in the scene";
}

TEST_F(AdPluginTest, EventParametersTravelInABundle) {
    VynAdSdk::TrackEvent("none", std::nullopt);
    // One value of each accepted type. 1 << 40 does not fit in 32 bits, so a narrowed int64_t
    // would show, and 0.5f equals the double 0.5 exactly.
    VynAdSdk::TrackEvent(
        "all", AdEventParameters{{"s", "x"}, {"i", 1}, {"l", int64_t{1} << 40}, {"f", 0.5f}, {"d", 0.25}, {"b", true}});
    EXPECT_THROW(VynAdSdk::TrackEvent("null", AdEventParameters{{"v", std::any()}}), std::invalid_argument);
    EXPECT_THROW(VynAdSdk::TrackEvent("enum", AdEventParameters{{"v", Mediation::Max}}), std::invalid_argument);

    // Two events from four calls: those that threw recorded nothing.
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].second, std::nullopt);
    EXPECT_EQ(analytics->events[1].second,
              (ParamDic{{"s", "x"}, {"i", 1}, {"l", int64_t{1} << 40}, {"f", 0.5}, {"d", 0.25}, {"b", true}}));
}

TEST_F(AdPluginTest, TheFirstMissingTokenIsNamed) {
    try {
        VynAdjustTokens::Builder().TokenOfTop10("a").TokenOfTop20("b").TokenOfTop30("").Build();
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Lack of token for event:AdLTV_OneDay_Top30Percent");
    }
}

TEST_F(AdPluginTest, TheBannerKeepsToItsSpaceAndACardTakesTheWholeScreen) {
    StartMediation();
    Handler().ShowAd(AdType::Banner::Default);
    EXPECT_EQ(host::Scene::Find("AdBanner")->ScreenRect(), (host::Rect{{0, 0}, {1080, 180}}));

    Handler().ShowAd(AdType::Interstitial::Default);
    Advance(0.1);
    // The first two points lie inside the banner's 1080 by 180, the third far outside it. The hit
    // may be a child of the card, hence IsWithin.
    for (const host::Vec2 point : {host::Vec2{1, 1}, {540, 90}, {1079, 1919}}) {
        const host::SceneObject* hit = host::Input::HitTest(point);
        EXPECT_TRUE(hit && hit->IsWithin(*host::Scene::Find("AdInterstitial")));
    }
    Tap("BtnAdClose");
    VynAdSdk::ShowMediationDebugger();
    Tap("AdDebugger/BtnAdClose");
    EXPECT_FALSE(IsShown("BtnAdClose"));
}

TEST_F(AdPluginTest, AsksForConsentOnceUnlessForced) {
    const auto start = [] {
        host::Settings::Override("ads.subject_to_consent", true);
        Handler().InitConsentManager(GdprTool::GoogleUmp, "https://example.com/privacy");
    };
    start();
    int dismissed = 0;
    Handler().ConsentDialogDismissCallback.Add(this, [&] { ++dismissed; });
    EXPECT_TRUE(VynAdSdk::ShowConsentDialog(false));
    EXPECT_FALSE(VynAdSdk::ShowConsentDialog(true)) << "it is open already";
    Tap("BtnAdConsent");
    EXPECT_EQ(dismissed, 1);

    // The answer given in the first run outlasts the restart, so only a forced call opens the
    // dialog again.
    Restart();
    Install();
    start();
    EXPECT_FALSE(VynAdSdk::ShowConsentDialog(false));
    EXPECT_TRUE(VynAdSdk::ShowConsentDialog(true));
}

}  // namespace
}  // namespace sumlace
