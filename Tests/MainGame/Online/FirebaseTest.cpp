/*
 * Feeds the Firebase layer from files and checks what the game does with their contents. Remote
 * config comes from a file named by a setting, push messages from files in the inbox folder.
 * Results are read back through FirebaseService, the list of opened addresses, the services'
 * journals and the open panels. Config and event handlers have to be in place before StartSdks,
 * because the fetch runs during it, whereas Push is called after it. The two tests at the end call
 * static functions of FireBasePushManager and need no fixture.
 */
#include <future>

#include "Host/Net/Http.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Online/Firebase/FireBasePushManager.h"
#include "MainGame/Online/Firebase/FirebaseService.h"
#include "MainGame/Online/Firebase/FirebaseUtil.h"
#include "MainGame/Screens/Dialogs/PanelPopPushReward.h"
#include "MainGame/Screens/Dialogs/PanelPopUpdate.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "Platform/Firebase/PushInbox.h"
#include "Tests/MainGame/Online/OnlineTest.h"

namespace sumlace {
namespace {

using host::Json;
using platform::PushInbox;

FirebaseService& Firebase() {
    return FirebaseService::Instance();
}

// Routes every address the game would open into `opened`, so a test can compare the list and no
// browser starts.
class FirebaseTest : public OnlineTest {
protected:
    FirebaseTest() {
        host::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }

    // The text is written as given, so a test can also supply broken JSON. It takes effect at the
    // next fetch, not at once.
    void SetRemoteConfig(const std::string& text) {
        host::WriteFileAtomically(folder.Path() / "remote.json", text);
        host::Settings::Override("services.remote_config_file", (folder.Path() / "remote.json").string());
    }

    // Needs the SDKs started. Each message reuses one file name, which works because the inbox
    // takes a file away once it has read it. Collect picks the file up now instead of whenever the
    // inbox would notice it, and Settle lets the requests that follow finish.
    void Push(const Json& message) {
        host::WriteFileAtomically(PushInbox::Folder() / "message.json", host::DumpJson(message));
        dynamic_cast<PushInbox&>(Sdk<CloudMessagingSdk>()).Collect();
        Settle();
    }

    Texts opened;
};

TEST_F(FirebaseTest, TheShippedConfigIsActiveWhenTheFetchIsAnnounced) {
    // The first entry is read before the start and the second inside the event. Expecting exactly
    // {false, true} therefore also shows that the event came once, and that the new values were
    // already readable when it did.
    std::vector<bool> entrance = {Firebase().GetBoolRemoteConfig(GFirebaseKey::ab_event_entrance)};
    host::EventBus::Register<GEvent_Firebase_FetchSuccess>(this, [&](const auto&) {
        entrance.push_back(Firebase().GetBoolRemoteConfig(GFirebaseKey::ab_event_entrance));
    });
    StartSdks();
    EXPECT_EQ(entrance, (std::vector{false, true}));
    EXPECT_TRUE(Firebase().IsFetchRemoteSuccess());
}

TEST_F(FirebaseTest, AValueThatDoesNotFitItsTypeReadsAsTheDefault) {
    // The large numbers catch silent narrowing. 4294967301 is 2^32 + 5 and would read as 5 if cut
    // to 32 bits; 18446744073709551615 is 2^64 - 1 and would read as -1. Both give the default
    // instead, -1 and 20. Harmless conversions are accepted: the text "7" reads as 7, the number 5
    // as "5" and the integer 2 as a float.
    SetRemoteConfig(R"({"ab_back_home": "7", "ad_enter_interval": 1.5, "ad_done_interval": 4294967301,
        "ad_game_RV_interval": 18446744073709551615, "adsdk_enable_mrec": "maybe", "adsdk_enable_banner": false,
        "rate_pop_level_show": 5, "AdLTV_OneDay_Top10Percent": 1e300, "AdLTV_OneDay_Top20Percent": 2})");
    StartSdks();
    EXPECT_EQ(Firebase().GetIntRemoteConfig("ab_back_home"), 7);
    EXPECT_EQ(Firebase().GetIntRemoteConfig("ad_enter_interval"), 60);
    EXPECT_EQ(Firebase().GetIntRemoteConfig("ad_done_interval"), -1);
    EXPECT_EQ(Firebase().GetIntRemoteConfig("ad_game_RV_interval"), 20);
    EXPECT_TRUE(Firebase().GetBoolRemoteConfig("adsdk_enable_mrec"));
    EXPECT_FALSE(Firebase().GetBoolRemoteConfig("adsdk_enable_banner"));
    EXPECT_EQ(Firebase().GetStringRemoteConfig("rate_pop_level_show"), "5");
    EXPECT_EQ(Firebase().GetFloatRemoteConfig("AdLTV_OneDay_Top10Percent"), 0.4f);
    EXPECT_EQ(Firebase().GetFloatRemoteConfig("AdLTV_OneDay_Top20Percent"), 2);
}

TEST_F(FirebaseTest, AfterAFailedFetchTheLastValuesStay) {
    SetRemoteConfig(R"({"ab_back_home": 7})");
    StartSdks();
    // Two ways to fail: first the file holds a good 8 but the network is off, then the network is
    // on but the file can't be parsed. The 7 fetched by the first run has to survive both
    // restarts.
    for (const bool offline : {true, false}) {
        Restart();
        host::Http::SetOffline(offline);
        SetRemoteConfig(offline ? R"({"ab_back_home": 8})" : "{broken");
        host::EventBus::Register<GEvent_Firebase_FetchSuccess>(this, [](const auto&) { ADD_FAILURE(); });
        StartSdks();
        EXPECT_FALSE(Firebase().IsFetchRemoteSuccess());
        EXPECT_EQ(Firebase().GetIntRemoteConfig("ab_back_home"), 7);
    }
    // The fixture's list of requests outlives Restart, so this counts all three starts: the two
    // failed fetches added no request of this kind.
    EXPECT_EQ(Requests("/api/user/extInfo").size(), 1u);
}

TEST_F(FirebaseTest, WithoutFirebaseTheDefaultsAnswer) {
    struct Unavailable : FirebaseAppSdk {
        void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
            done(DependencyStatus::UnavailableOther);
        }
    };
    // Plugged in before StartSdks so that the start meets this SDK. It answers within the call
    // itself, so the caller must cope with `done` running before CheckAndFixDependencies returns.
    PlugSdk<FirebaseAppSdk>(std::make_shared<Unavailable>());
    StartSdks();
    EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: UnavailableOther"));
    EXPECT_FALSE(FirebaseUtil::Instance().IsInited());
    EXPECT_EQ(Firebase().GetStringRemoteConfig("rate_pop_level_show"), "2");
    EXPECT_EQ(Firebase().UserPseudoId(), "");
}

TEST_F(FirebaseTest, OnlyAWellFormedOfferOfANewerVersionIsAnUpdate) {
    const auto offer = [](Json version, Json forced) {
        return Json{{"upgdate_to_version", version}, {"forced_updating", forced}, {"update_text", "New!"}};
    };
    // The offer may be an object or the same object as JSON text, and the forced flag a number or
    // a text. 4294967296 is 2^32, which would become 0, an optional update, if cut to 32 bits; it
    // has to void the offer instead. An offer of the running version or one without its text
    // counts as none.
    const std::pair<Json, std::string> cases[] = {
        {offer("9.0.10", 1), "9.0.10 New! forced"},
        {host::DumpJson(offer("9.9.9", "0")), "9.9.9 New! optional"},
        {offer(host::Application::Version(), 1), "none"},
        {offer("9.0", 1), "none"},
        {offer("next", 1), "none"},
        {offer("99999999999", 1), "none"},
        {offer("9.9.9", "yes"), "none"},
        {offer("9.9.9", 4294967296), "none"},
        {{{"upgdate_to_version", "9.9.9"}, {"forced_updating", 1}}, "none"},
        {"[]", "none"},
        {"", "none"},
    };
    for (const auto& [value, expected] : cases) {
        SetRemoteConfig(host::DumpJson({{"UPDATE_WINDOW", value}}));
        // Fetches again directly, so each case is tried without restarting the runtime.
        FirebaseUtil::Instance().InitDefaultValuesAndFetch({});
        Settle();
        const auto update = Firebase().UpdateCheck();
        EXPECT_EQ(update
                      ? update->UpgdateVersion + ' ' + update->UpdateText + (update->CanClose ? " optional" : " forced")
                      : "none",
                  expected)
            << host::DumpJson(value);
    }
}

TEST_F(FirebaseTest, PushMessagesOpenOnlyWebAddresses) {
    StartSdks();
    const auto passThrough = [](Json parameters) { return Json{{"te_extras", {{"passthrough_params", parameters}}}}; };
    // Type 1 at the top level leads to the store, while inside passthrough_params it opens the
    // address in `params`, provided that is a web address. 4294967297 is 2^32 + 1 and would pass
    // for type 1 if cut to 32 bits.
    const std::pair<Json, Texts> cases[] = {
        {{{"type", "Upgrade"}}, {GameConfig::URL_Store()}},
        {{{"type", "1"}}, {GameConfig::URL_Store()}},
        {{{"type", "Daily"}}, {}},
        {{{"type", "4294967297"}}, {}},
        {passThrough({{"type", 1}, {"params", "https://example.com/news"}}), {"https://example.com/news"}},
        {passThrough({{"type", 1}, {"params", "file:///etc/passwd"}}), {}},
        {passThrough({{"type", 4294967297}, {"params", "https://example.com"}}), {}},
        {passThrough({{"type", 1}}), {}},
        {passThrough("text"), {}},
        {{{"te_extras", "[broken"}}, {}},
    };
    for (const auto& [data, expected] : cases) {
        Push({{"data", data}});
        // The exchange empties the list, so an address opened by one case can't count for the
        // next.
        EXPECT_EQ(std::exchange(opened, {}), expected) << host::DumpJson(data);
    }
    EXPECT_TRUE(Logged("te_extras is not a JSON object"));
}

TEST_F(FirebaseTest, AClickIsReportedUnlessTheMessageIsANotification) {
    StartSdks();
    const Json click = {{"taskId", "7"}, {"sTaskId", "8"}, {"te_extras", R"({"#ops_receipt_properties":{"a":1}})"}};
    // The first message has no sTaskId and the second carries a notification. Neither is reported
    // to firebase as a click, yet thinkingdata gets an ops_push_click for both.
    Push({{"data", {{"taskId", "7"}, {"te_extras", "{}"}}}});
    Push({{"notification", {{"title", "Hello"}}}, {"data", click}});
    EXPECT_TRUE(Events("firebase", "Notification_click").empty());
    EXPECT_EQ(Events("thinkingdata", "ops_push_click"), (Texts{"{}", R"({"#ops_receipt_properties":{"a":1}})"}));

    Push({{"data", click}});
    EXPECT_EQ(Events("firebase", "Notification_click"), Texts{R"({"taskId":"7","sTaskId":"8"})"});
    Json batch = Journaled("server", "call", "events").at(0)["params"];
    EXPECT_EQ(batch["events"][0]["eventType"], "Notification_click");
    // With one event in the batch, sent as soon as it occurred, both times have to agree.
    EXPECT_EQ(batch["events"][0]["createdAt"], batch["clientTimestamp"]);
}

TEST_F(FirebaseTest, AnUpdateOfferAndAPushedGiftOpenTheirPopups) {
    SetRemoteConfig(
        R"({"UPDATE_WINDOW": {"upgdate_to_version": "9.9.9", "forced_updating": 0, "update_text": "New!"}})");
    StartSdks();
    const host::Handle<PanelPopUpdate> update = UIKit::GetPanel<PanelPopUpdate>();
    EXPECT_EQ(update->Data().FirebaseUpdateInfo.UpdateText, "New!");
    EXPECT_EQ(Requests("/api/user/extInfo").size(), 1u);

    // Here te_extras is JSON text with the parameters nested in it, the type is a text and the
    // coins are a number.
    Push({{"data", {{"te_extras", R"({"passthrough_params": {"type": "2", "coin": 30, "desc": "For you"}})"}}}});
    const host::Handle<PanelPopPushReward> gift = UIKit::GetPanel<PanelPopPushReward>();
    EXPECT_EQ(gift->Data().CoinValue, 30);
    EXPECT_EQ(gift->Data().strDes, "For you");
}

TEST_F(FirebaseTest, TheInboxDeliversWaitingAndArrivingFilesOnce) {
    // Both files wait in the folder before the start. The good one is delivered and removed; the
    // unreadable one is renamed, so it isn't tried again as a message.
    host::WriteFileAtomically(PushInbox::Folder() / "1.json", R"({"data": {"type": "Upgrade"}})");
    host::WriteFileAtomically(PushInbox::Folder() / "2.json", "rubbish");
    StartSdks();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(PushInbox::Folder() / "1.json"));
    EXPECT_TRUE(std::filesystem::exists(PushInbox::Folder() / "2.rejected"));

    std::promise<std::string> sender;
    // Added before the file is written, or the message could arrive unheard. A promise takes one
    // value, so a second delivery would throw.
    FirebaseUtil::Instance().MessageReceiveSuccessCallBack.Add([&](auto& message) { sender.set_value(message.from); });
    host::WriteFileAtomically(PushInbox::Folder() / "3.json", R"({"from": "me"})");
    // Nothing calls Collect here. This thread blocks until the inbox notices the file by itself
    // and the callback runs on another thread.
    EXPECT_EQ(sender.get_future().get(), "me");
    // The callback refers to the local `sender`, so the runtime has to end while that still
    // exists.
    runtime.reset();
}

TEST(PushDataTest, ARewardIsAHundredCoinsUnlessItNamesAWholeNumber) {
    EXPECT_EQ(FireBasePushManager::RewardCoins({}), 100);
    // A missing or zero amount gives 100. 4294967326 is 2^32 + 30 and would pass for 30 if cut to
    // 32 bits; like a fraction or a negative amount, it gives no reward at all.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 100}, {"30", 30}, {"1.5", {}}, {"4294967326", {}}, {"-50", {}}};
    for (const auto& [coin, expected] : cases) {
        EXPECT_EQ(FireBasePushManager::RewardCoins({{"coin", coin}}), expected) << coin;
    }
}

TEST(PushDataTest, IsUrlWantsADottedHostAndAPlainPath) {
    for (const char* url : {"http://a.b", "https://my-site.example.com/a b/c.html?x=1&y=%20"}) {
        EXPECT_TRUE(FireBasePushManager::IsUrl(url)) << url;
    }
    // Refused in turn: no address, another scheme, a host without a dot, an empty part between
    // dots, a port and a fragment.
    for (const char* url : {"", "ftp://a.b", "http://localhost", "http://a..b", "http://a.b:80", "http://a.b/#top"}) {
        EXPECT_FALSE(FireBasePushManager::IsUrl(url)) << url;
    }
}

}  // namespace
}  // namespace sumlace
