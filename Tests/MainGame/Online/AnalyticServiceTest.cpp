/*
 * Checks how AnalyticService hands events, user data and revenue to the individual SDKs, and what
 * it keeps or hides on the way. Each SDK writes to a journal of its own, so the tests compare what
 * arrived at "engine", "thinkingdata", "facebook", "firebase" and "adjust". StartSdks brings the
 * SDKs up, Settle lets a pending start finish, and Restart begins a new run that still has the
 * saved values and the journals.
 */
#include "MainGame/Data/Items/UserInfoData.h"
#include "MainGame/Online/Analytics/AnalyticUtil.h"
#include "Tests/MainGame/Online/OnlineTest.h"

namespace sumlace {
namespace {

using AnalyticServiceTest = OnlineTest;

AnalyticService& Analytics() {
    return AnalyticService::Instance();
}

TEST_F(AnalyticServiceTest, EachServiceGetsItsOwnShareOfAnEvent) {
    StartSdks();
    // The four values cover a whole number, a fraction, a truth value and a missing value, because
    // the services differ in how they take these.
    Analytics().LogEvent("stage_clear_10", {{"lv", 12}, {"time", 3.4f}, {"won", true}, {"title", {}}});
    const std::string asGiven = R"({"lv":12,"time":3.4,"won":true,"title":null})";
    EXPECT_EQ(Events("engine", "stage_clear_10"), Texts{asGiven});
    EXPECT_EQ(Events("thinkingdata", "stage_clear_10"), Texts{asGiven});
    EXPECT_EQ(Events("facebook", "stage_clear_10"), Texts{asGiven});
    // Firebase gets the truth value as the text "True" and no entry for the missing title; Adjust
    // gets every value as text.
    EXPECT_EQ(Events("firebase", "stage_clear_10"), Texts{R"({"lv":12,"time":3.4,"won":"True"})"});
    EXPECT_EQ(Events("adjust", platform::Journal::Masked), Texts{R"({"lv":"12","time":"3.4","won":"True"})"});
    // The raw file is searched because the token must not turn up in any other field either.
    EXPECT_EQ(
        host::ReadFile(platform::Journal::FileOf("adjust")).value().find(*Analytics().AdjustToken("stage_clear_10")),
        std::string::npos);
    EXPECT_TRUE(Logged("Parameter title of stage_clear_10 has no value and is left out"));
    EXPECT_TRUE(Logged("LogEvent:stage_clear_10 Word:***"));
    EXPECT_FALSE(Logged(Analytics().AdjustToken("stage_clear_10").value()));

    ParamDic many;
    for (int i = 0; i < 10; ++i) many.emplace_back(std::to_string(i), i);
    Analytics().LogEvent("ExitInfo", many);
    // Ten parameters still reach the engine. With the eleventh it gets the event without any,
    // while Firebase receives the whole set.
    many.emplace_back("eleventh", 0);
    Analytics().LogEvent("ExitInfo", many);
    Analytics().LogEvent("");
    Analytics().LogEvent("relax_clear_10");
    EXPECT_NE(Events("engine", "ExitInfo").at(0), "null");
    EXPECT_EQ(Events("engine", "ExitInfo").at(1), "null");
    EXPECT_EQ(Events("firebase", "ExitInfo").at(1), host::DumpJson(ToJsonObject(many)));
    // Facebook has just the first event; ExitInfo and relax_clear_10 are not passed on to it.
    EXPECT_EQ(Journaled("facebook", "call", "event").size(), 1u);
    // stage_clear_10, ExitInfo twice and relax_clear_10 make four, so the empty name was not sent.
    EXPECT_EQ(Journaled("engine", "call", "event").size(), 4u);
    EXPECT_FALSE(Analytics().AdjustToken("ExitInfo"));
    EXPECT_FALSE(Logged("Cannot find event name"));
}

TEST_F(AnalyticServiceTest, AnSdkThatIsNotReadyIsSkipped) {
    const auto send = [](int step) {
        Analytics().LogEvent("step", "n", step);
        Analytics().UploadUserInfo({.currency_count = step});
    };
    // Three moments of the start: before InitSDK the engine alone takes events, right after it
    // ThinkingData does too, and Firebase joins once the start has settled.
    send(1);
    Analytics().InitSDK();
    send(2);
    Settle();
    send(3);
    EXPECT_EQ(Events("engine", "step").size(), 3u);
    EXPECT_EQ(Events("thinkingdata", "step"), (Texts{R"({"n":2})", R"({"n":3})"}));
    EXPECT_EQ(Events("firebase", "step"), Texts{R"({"n":3})"});
    EXPECT_TRUE(Logged("Log Event Failed, SDK is not Init. Event Name:step"));

    // The first entry is already step 2: what came before the start is skipped, not kept for
    // later.
    EXPECT_EQ(Journaled("thinkingdata", "call", "user_set").at(0)["params"]["currency_count"], 2);
    const auto properties = Journaled("firebase", "name", "currency_count");
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0]["value"], "3");
}

TEST_F(AnalyticServiceTest, RevenueNeedsAnAmountAndACurrency) {
    const auto track = [](const ParamDic& parameters) {
        AnalyticUtil::Instance().AdjustLogEvent("token", parameters, /*adjustRevenue=*/true);
        return Journaled("adjust", "call", "event").back();
    };
    // The amount arrives as text and is passed on as a number. Revenue and currency leave the
    // parameters, so that just the sku remains there, turned into text.
    const host::Json paid = track({{"revenue", "1.5"}, {"currency", "EUR"}, {"sku", 7}});
    EXPECT_EQ(paid["revenue"], 1.5);
    EXPECT_EQ(host::DumpJson(paid["params"]), R"({"sku":"7"})");
    // An amount of 0 or an empty currency still sends the event, but without revenue.
    EXPECT_FALSE(track({{"revenue", 0}, {"currency", "EUR"}}).contains("revenue"));
    EXPECT_FALSE(track({{"revenue", 2}, {"currency", ""}}).contains("revenue"));
}

TEST_F(AnalyticServiceTest, ATestBuildKeepsTheDevelopersListAcrossRuns) {
    // Product has to be switched off between the restart and the start of the SDKs, since a normal
    // build leaves this list empty. The result refers to the service's own list, so it should be
    // read before the next restart.
    const auto startTestBuild = [&]() -> const GAnalyticKey::AnalyticItemList& {
        Restart();
        TestManager::Instance().Product = false;
        StartSdks();
        return Analytics().AllAnalyticItemDic();
    };
    StartSdks();
    EXPECT_TRUE(Analytics().AllAnalyticItemDic().empty());

    ASSERT_EQ(startTestBuild().size(), 76u);
    Analytics().LogEvent(GAnalyticKey::daily_fail_show, "lv", 3, "mode", "Daily");
    Analytics().LogEvent("ExitInfo");
    // A test build checks names against the list and logs a name that is not on it.
    EXPECT_TRUE(Logged("Cannot find event name:ExitInfo"));
    // Stores the list for the next run, which has to find the logged item and its parameters
    // again.
    Analytics().SaveAnalyticItemDicStr();

    const GAnalyticKey::AnalyticItemList& kept = startTestBuild();
    EXPECT_EQ(kept.front().Name, "consent_gdpr_yes");
    EXPECT_FALSE(kept.front().Logged);
    EXPECT_TRUE(kept.back().Logged);
    EXPECT_EQ(kept.back().Dic, (ParamDic{{"lv", 3}, {"mode", "Daily"}}));

    // The first text is not JSON and the others have the wrong form. In each case the run must
    // fall back to the full list of 76 entries.
    for (const char* broken : {"{broken", "{}", R"({"a":1})", R"({"a":{"Dic":[]}})"}) {
        StatusUtil::AnalyticsDicStr.Set(broken);
        EXPECT_EQ(startTestBuild().size(), 76u) << broken;
    }
}

TEST_F(AnalyticServiceTest, TheFirstStartReportsInstallAndDeviceWithoutLoggingASecret) {
    StartSdks();
    // The referrer is the device's UUID, an underscore and the attribution as JSON, so this
    // request has to wait for both.
    EXPECT_TRUE(Requests("/packageLog")
                    .at(0)
                    .Field("referrer")
                    .starts_with(MobileService::Instance().UUID().value() +
                                 R"(_{"trackerName":"Organic","network":"Organic","adid":")"));
    EXPECT_TRUE(Logged("Attribution Request Succeed"));
    EXPECT_FALSE(MobileService::Instance().GoogleAdId.empty());

    const host::Json info = Requests("/api/user/extInfo").at(0).JsonBody().value();
    EXPECT_EQ(info["apple_push_token"], "test");
    EXPECT_EQ(info["language"], "en");
    EXPECT_EQ(info["firebase_id"], Journaled("crashlytics", "call", "user_id").at(0)["id"]);
    EXPECT_TRUE(Logged("[UploadUserExtInfo ] successd"));
    EXPECT_EQ(Journaled("adjust", "call", "push_token").size(), 1u);

    std::string journals;
    // The name "any" serves only to find the folder; the journals of all services are read and
    // searched as one text.
    for (const auto& file : std::filesystem::directory_iterator(platform::Journal::FileOf("any").parent_path())) {
        journals += host::ReadFile(file).value();
    }
    for (const std::string& secret : {info["firebase_push_token"].get<std::string>(), StatusUtil::AccountToken.Get(),
                                      host::Settings::String("analytics.adjust_app_token")}) {
        EXPECT_FALSE(Logged(secret));
        EXPECT_EQ(journals.find(secret), std::string::npos);
    }

    Restart();
    StartSdks();
    // The install is reported once per installation, even over a restart, while each run adds an
    // app_start.
    EXPECT_EQ(Requests("/packageLog").size(), 1u);
    EXPECT_EQ(Events("thinkingdata", "app_install").size(), 1u);
    EXPECT_EQ(Events("thinkingdata", "app_start").size(), 2u);
}

}  // namespace
}  // namespace sumlace
