/*
 * Tests the layer beneath AdManager, where messages from the ad plugin become events, load
 * statuses and rewards. Receive passes a JSON message straight to VynSdkCallbacks, while the last
 * test posts raw text by object and method name. The handler then raises its own event and updates
 * the status stored under the ad id, so the tests compare what listeners heard with what
 * GetStatusBydId reports.
 */
#include "Host/Java/Java.h"
#include "Host/Net/Http.h"
#include "MainGame/Ads/VynSdk/Bridges/VynSdkCallbacks.h"
#include "Tests/MainGame/Ads/AdsTest.h"

namespace sumlace {
namespace {

using enum LoadAdStatus;

class VynAdHandlerTest : public AdsTest {
protected:
    // Fills in the error and reward fields for all types, so one text serves failures, rewards and
    // plain notices. The type is wrapped: "RvLoaded" is sent as "OnRvLoadedCallback".
    static void Receive(const std::string& type, const std::string& id) {
        VynSdkCallbacks::Instance()->OnVynCallback(R"({"type":"On)" + type + R"(Callback","ad_id":")" + id +
                                                   R"(","error":"e","reward_label":"l","reward_amount":1})");
    }
    static LoadAdStatus StatusOf(const AdType& adType) { return Handler().GetStatusBydId(IdOf(adType)); }

    const AdType& banner = AdType::Banner::Default;
    const AdType& interstitial = AdType::Interstitial::Default;
    const AdType& video = AdType::RewardedVideo::MainRewarded;
};

TEST_F(VynAdHandlerTest, EveryReportRaisesItsEventOnceAndMovesTheStatus) {
    using E = VynAdHandlerEvents;
    // One row per message type. during is the status a listener sees while the event is raised,
    // after the one that remains when the message has been handled. They differ where order
    // matters: a closed ad is Idle for its listeners and goes to Loading afterwards, and a failed
    // video display is announced before the status turns to Failed.
    const struct {
        const char* type;
        std::variant<AdEvent E::*, AdFailureEvent E::*, AdRewardEvent E::*> event;
        // Initialisers run in declaration order, so an omitted after copies during. A row with
        // just Success expects it both times, and a row without a status expects the Showing set
        // before the message to survive.
        LoadAdStatus during = Showing, after = during;
    } cases[] = {
        {"InterstitialLoaded", &E::InterstitialLoadedSuccessCallBack, Success},
        {"InterstitialLoadFailed", &E::InterstitialLoadedFailedCallBack, Failed},
        {"InterstitialDisplayed", &E::InterstitialShownCallBack, Shown},
        {"InterstitialDisplayFailed", &E::InterstitialPlayFailedCallBack, Failed},
        {"InterstitialOpened", &E::InterstitialOpenedCallBack},
        {"InterstitialClicked", &E::InterstitialClickedCallBack},
        {"InterstitialClosed", &E::InterstitialClosedCallBack, Idle, Loading},
        {"OpenAdLoaded", &E::OpenAdLoadedSuccessCallBack, Success},
        {"OpenAdLoadFailed", &E::OpenAdLoadedFailedCallBack, Failed},
        {"OpenAdDisplayed", &E::OpenAdShownCallBack, Shown},
        {"OpenAdDisplayFailed", &E::OpenAdPlayFailedCallBack},
        {"OpenAdOpened", &E::OpenAdOpenedCallBack},
        {"OpenAdClicked", &E::OpenAdClickedCallBack},
        {"OpenAdClosed", &E::OpenAdClosedCallBack, Idle, Loading},
        {"RvLoaded", &E::RewardedVideoLoadedSuccessCallBack, Success},
        {"RvLoadFailed", &E::RewardedVideoLoadedFailedCallBack, Failed},
        {"RvDisplayed", &E::RewardedVideoPlaySuccessCallBack, Shown},
        {"RvDisplayFailed", &E::RewardedVideoPlayFailedCallBack, Showing, Failed},
        {"RvOpened", &E::RewardedVideoOpenedCallBack},
        {"RvClicked", &E::RewardedVideoClickCallBack},
        {"RvRewarded", &E::RewardedVideoGetRewardCallBack},
        {"RvClosed", &E::RewardedVideoCloseCallBack, Idle, Loading},
        {"BannerLoaded", &E::BannerLoadedSuccessCallBack, Success},
        {"BannerLoadFailed", &E::BannerLoadedFailedCallBack, Showing, Failed},
        {"BannerClicked", &E::BannerAdClickedCallback},
        {"BannerExpanded", &E::BannerAdExpandedCallback},
        {"BannerCollapsed", &E::BannerAdCollapsedCallback},
        {"MRecLoaded", &E::MrecLoadedSuccessCallBack, Success},
        {"MRecLoadFailed", &E::MrecLoadedFailedCallBack, Failed},
        {"MRecClicked", &E::MrecAdClickedCallback},
        {"MRecExpanded", &E::MrecAdExpandedCallback},
        {"MRecCollapsed", &E::MrecAdCollapsedCallback},
    };
    StartMediation();
    // The second start is deliberate: if it subscribed the handler again, seen would hold two
    // entries and the comparison below would fail.
    StartMediation();
    for (const auto& test : cases) {
        // Lives for one row, so its subscription ends with the row and note is not called once
        // seen is gone.
        const host::Trackable listener;
        std::vector<LoadAdStatus> seen;
        // The trailing pack swallows errors and reward data, which lets one lambda fit the three
        // event signatures held by the variant.
        const auto note = [&](const std::string& id, auto...) { seen.push_back(Handler().GetStatusBydId(id)); };
        std::visit([&](auto event) { (Handler().*event).Add(listener, note); }, test.event);
        Handler().SetShowingStatus("unit");
        Receive(test.type, "unit");
        EXPECT_EQ(seen, std::vector{test.during}) << test.type;
        EXPECT_EQ(Handler().GetStatusBydId("unit"), test.after) << test.type;
    }
}

TEST_F(VynAdHandlerTest, OnlyTheFirstBannerResultReleasesTheOtherLoads) {
    host::Settings::Override("ads.no_fill", true);
    Handler().InitSDK();
    // Stops as soon as the SDK is up. A fixed wait could run past the short phase in which the
    // banner is loading and the video has not been asked for.
    ASSERT_TRUE(runtime->AdvanceUntil([] { return Handler().Initialized(); }));
    EXPECT_EQ(StatusOf(banner), Loading);
    EXPECT_EQ(StatusOf(video), Idle);
    Advance(2);
    EXPECT_EQ(StatusOf(interstitial), Failed);
    // The banner's failure has already released the other loads, which failed in turn. Had this
    // later success released them again, the video would now be Loading instead of Failed.
    Receive("BannerLoaded", IdOf(banner));
    EXPECT_EQ(StatusOf(video), Failed);
}

TEST_F(VynAdHandlerTest, ObeysTheRemoteSwitchesAndDisabledPlacements) {
    remote->values["adsdk_enable_banner"] = "false";
    Handler().setPlacementDisableStatue(IdOf(interstitial), true);
    StartMediation();
    Handler().ShowAd(banner);
    Handler().TriggerAd(interstitial);
    EXPECT_EQ(StatusOf(banner), Idle);
    EXPECT_EQ(StatusOf(interstitial), Idle);
    // The other loads wait for a banner result, and a banner that is switched off delivers none.
    // The loaded video proves that they are not left waiting.
    EXPECT_EQ(StatusOf(video), Success);
}

TEST_F(VynAdHandlerTest, ChangesNetworkAndBackWithoutLosingTheBanner) {
    std::string previousId;
    // The middle pass uses Admob and the outer two Max, so the switch is tested in both
    // directions.
    for (const char* style : {"2", "1", "0"}) {
        remote->values["ad_md_style"] = style;
        StartMediation();
        EXPECT_EQ(VynAdSdk::GetMediation(), *style == '1' ? Mediation::Admob : Mediation::Max);
        // From the second pass on, previousId is the video of the network just left. It must be
        // neither ready nor known to the config. The restart also takes the old banner down, and
        // ShowAd has to bring up the new one.
        EXPECT_FALSE(VynSdkBridge().IsRvReady(previousId));
        EXPECT_EQ(AdConfig::GetAdDataById(previousId), nullptr);
        EXPECT_FALSE(IsShown("AdBanner"));
        Handler().ShowAd(banner);
        EXPECT_TRUE(IsShown("AdBanner")) << style;
        previousId = IdOf(video);
    }
}

TEST_F(VynAdHandlerTest, AMissingBannerIsLoadedUnlessOffline) {
    host::Http::SetOffline(true);
    StartMediation();
    Handler().ShowAd(banner);
    EXPECT_EQ(StatusOf(banner), Failed);

    host::Http::SetOffline(false);
    Handler().HideAd(banner);
    Handler().ShowAd(banner);
    // Read before another frame runs, so the load started by this second ShowAd is still under
    // way.
    EXPECT_EQ(StatusOf(banner), Loading);
}

TEST_F(VynAdHandlerTest, ARewardThatFailsIsNotPaidAgain) {
    StartMediation();
    int calls = 0;
    Handler().ShowAd(video, "Hint", [&](bool) {
        // Counted before the throw, so a failed payment counts as a call too.
        ++calls;
        throw std::runtime_error("disk full");
    });
    // Two full rounds for a single ShowAd. The callback must be given up although it threw, or the
    // second round would pay again. The close must also still be handled, which the Loading status
    // shows.
    for (const char* type : {"RvRewarded", "RvClosed", "RvRewarded", "RvClosed"}) Receive(type, IdOf(video));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(StatusOf(video), Loading);
    EXPECT_EQ(TakeLog(host::LogType::Exception).size(), 1u);
}

TEST_F(VynAdHandlerTest, AMalformedMessageIsLoggedAndTheNextIsHandled) {
    VynSdkBridge();
    std::vector<std::string> heard;
    auto& events = VynSdkCallbacks::Events();
    events.OnRvAdRewardedCallback.Add(
        this, [&](auto id, auto, int amount) { heard.push_back(id + ":" + std::to_string(amount)); });
    events.OnRvAdLoadFailedCallback.Add(
        this, [&](auto id, auto error) { heard.push_back(id + ":" + error.value_or("null")); });
    events.OnConsentCheckResultCallback.Add(this,
                                            [&](bool subject) { heard.emplace_back(subject ? "subject" : "free"); });

    // Each of these texts must log one exception and reach no listener. A key that is left out is
    // an error, whereas "error":null in the list below is a valid value.
    const char* malformed[] = {"{",
                               "[]",
                               "{}",
                               R"({"type":null})",
                               R"({"type":"OnRvLoadFailedCallback","ad_id":"u"})",
                               R"({"type":"OnRvRewardedCallback","ad_id":null,"reward_label":"l"})",
                               R"({"type":"OnMRecOpenedCallback"})"};
    // Seven messages give six records, because the lower-case type is ignored without a log entry.
    // A numeric id is read as text, so 7 becomes "7". Amounts that are no int become -1: 5.5 is
    // not cut to 5, nor does 4294967301, which is 2^32 + 5, wrap round to 5. A flag of 1 does not
    // count as true.
    const char* sound[] = {
        R"({"type":"onrvloadfailedcallback"})",
        R"({"type":"OnRvLoadFailedCallback","ad_id":7,"error":null})",
        R"({"type":"OnRvRewardedCallback","ad_id":"a","reward_label":"l","reward_amount":5})",
        R"({"type":"OnRvRewardedCallback","ad_id":"b","reward_label":"l","reward_amount":5.5})",
        R"({"type":"OnRvRewardedCallback","ad_id":"c","reward_label":"l","reward_amount":4294967301})",
        R"({"type":"OnConsentCheckResult","isSubjectToGDPR":1})",
        R"({"type":"OnConsentCheckResult","isSubjectToGDPR":true})",
    };
    // The bad texts go first, so the records of the good ones prove that an exception does not
    // stop later messages.
    for (const char* text : malformed) host::Java::SendMessage("VynSdkCallbacks", "OnVynCallback", text);
    for (const char* text : sound) host::Java::SendMessage("VynSdkCallbacks", "OnVynCallback", text);
    Advance(0.1);
    EXPECT_EQ(TakeLog(host::LogType::Exception).size(), std::size(malformed));
    EXPECT_EQ(heard, (std::vector<std::string>{"7:null", "a:5", "b:-1", "c:-1", "free", "subject"}));
}

}  // namespace
}  // namespace sumlace
