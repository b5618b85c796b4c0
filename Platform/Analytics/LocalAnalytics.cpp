/*
 * Answers four analytics SDK interfaces on the desktop by turning calls into JSON lines, with a
 * separate Journal for each service. InstallLocalAnalytics builds one shared object per interface
 * and plugs it in, and the game then reaches it through that interface. Results that a caller
 * waits for come back through callbacks handed to the background or the main thread. Those
 * callbacks and the shutdown handler capture the object itself, so a plugged object has to outlive
 * the work it has queued.
 */
#include "Platform/Analytics/LocalAnalytics.h"

#include "Host/Base/Json.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Background.h"
#include "Host/Runtime/Timers.h"
#include "MainGame/Online/Sdk/AdjustSdk.h"
#include "MainGame/Online/Sdk/EngineAnalyticsSdk.h"
#include "MainGame/Online/Sdk/FacebookSdk.h"
#include "MainGame/Online/Sdk/ThinkingDataSdk.h"
#include "Platform/Analytics/Journal.h"
#include "Platform/ServiceData.h"

namespace platform {
namespace {

using host::Json;
using namespace sumlace;

class LocalAdjust : public AdjustSdk {
public:
    // Has to come before TrackEvent if the game wants success callbacks, since the callbacks
    // arrive with this config.
    void Start(Config config) override {
        _config = std::move(config);
        const bool production = _config.environment == Environment::Production;
        // The journal settles whether this is a first run when it is constructed, so writing this
        // line doesn't change the answer tested below.
        _journal.Write("start", {{"environment", production ? "production" : "sandbox"}});
        // No advertisement ever brought a player here, so the install is attributed once, as organic.
        if (!_journal.IsFirstRun() || !_config.onAttributionChanged) return;
        host::RunInBackground(
            [this] { _config.onAttributionChanged({.trackerName = "Organic", .network = "Organic", .adid = Adid()}); });
    }

    void GetGoogleAdId(std::function<void(const std::string&)> onId) override {
        // What a phone reports when its owner has opted out of personalised ads.
        host::RunInBackground([onId] { onId("00000000-0000-0000-0000-000000000000"); });
    }

    void TrackEvent(const Event& event) override {
        // Like the log, the journal keeps the event tokens to itself: they are settings of the game at that service.
        Json details = {{"name", Journal::Masked}, {"params", ToJsonObject(event.callbackParameters)}};
        // The revenue lands beside "params", not inside it: 4.99 in USD adds "revenue": 4.99 and
        // "currency": "USD" at the top level of the line.
        if (event.revenue) details.update(ToJson(*event.revenue));
        _journal.Write("event", details);
        // The callback gets the real token, unlike the journal. The token is copied because the
        // event is only borrowed for the length of this call.
        if (_config.onEventSuccess)
            host::RunInBackground([this, token = event.token] { _config.onEventSuccess(token); });
    }

    void TrackAdRevenue(const AdRevenue& ad) override {
        Json details = {
            {"source", ad.source}, {"network", ad.network}, {"unit", ad.adUnit}, {"placement", ad.placement}};
        details.update(ToJson(ad.revenue));
        _journal.Write("ad_revenue", details);
    }

    // Keeps the fact that a token was set, but not the token.
    void SetDeviceToken(const std::string&) override { _journal.Write("push_token"); }
    std::string Adid() const override { return ServiceData::Seal("adjust device"); }

private:
    static Json ToJson(const Revenue& revenue) { return {{"revenue", revenue.amount}, {"currency", revenue.currency}}; }

    Config _config;
    Journal _journal{"adjust"};
};

class LocalFacebook : public FacebookSdk {
public:
    std::string AppId() const override { return "local"; }
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override { _journal.Write("activate"); }

    void Init(std::function<void()> onInitialized) override {
        // IsInitialized stays false until the main thread gets to this task, so a caller has to
        // wait for onInitialized and can't count on the SDK right after Init returns.
        host::PostToMainThread(host::Lifetime::App(), [this, onInitialized] {
            _initialized = true;
            if (onInitialized) onInitialized();
        });
    }

    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::optional<ParamDic>& parameters) override {
        std::optional<ParamDic> all = parameters;
        // Rebuilding the list from value_or makes this work without parameters too: a value of 2.5
        // alone gives {"_valueToSum": 2.5}. With neither a value nor parameters, WriteEvent gets
        // nullopt.
        if (valueToSum) all.emplace(parameters.value_or(ParamDic{})).emplace_back("_valueToSum", *valueToSum);
        _journal.WriteEvent(name, all);
    }

private:
    bool _initialized = false;
    Journal _journal{"facebook"};
};

class LocalThinkingData : public ThinkingDataSdk {
public:
    void Start(const Token& token) override {
        _journal.Write("start", {{"mode", token.mode == Mode::Debug ? "DEBUG" : "NORMAL"},
                                 {"utc_offset", token.utcOffsetSeconds}});
    }

    void EnableLog(bool enabled) override { _logEnabled = enabled; }

    // AppCrash is not kept: after a crash there is nobody left to write it.
    void EnableAutoTrack(int events) override {
        // The events are bits of one mask, so several can be asked for at once. An install is
        // written ahead of the start that belongs to it.
        if ((events & AppInstall) && _journal.IsFirstRun()) _journal.WriteEvent("app_install", std::nullopt);
        if (events & AppStart) _journal.WriteEvent("app_start", std::nullopt);
        if (events & AppEnd) host::Application::AtShutdown([this] { _journal.WriteEvent("app_end", std::nullopt); });
    }

    void Track(const std::string& name, const Json& properties) override {
        // The switch governs the log alone, which shows just the name. The journal gets the event
        // with its properties either way.
        if (_logEnabled) host::Log::Info("[ThinkingData] " + name);
        _journal.Write("event", {{"name", name}, {"params", properties}});
    }

    void UserSet(const ParamDic& properties, const std::string&) override {
        Json written = ToJsonObject(properties);
        // The test comes first because assigning through [] would add the key, and the journal
        // would then show a token that was never set.
        if (written.contains("fcm_token")) written["fcm_token"] = Journal::Masked;
        _journal.Write("user_set", {{"params", written}});
    }

private:
    // Atomic so that EnableLog may be called while another thread is in Track.
    std::atomic<bool> _logEnabled = false;
    Journal _journal{"thinkingdata"};
};

class LocalEngineAnalytics : public EngineAnalyticsSdk {
public:
    void CustomEvent(const std::string& name, const std::optional<ParamDic>& parameters) override {
        _journal.WriteEvent(name, parameters);
    }

private:
    Journal _journal{"engine"};
};

}  // namespace

void InstallLocalAnalytics() {
    PlugSdk<AdjustSdk>(std::make_shared<LocalAdjust>());
    PlugSdk<FacebookSdk>(std::make_shared<LocalFacebook>());
    PlugSdk<ThinkingDataSdk>(std::make_shared<LocalThinkingData>());
    PlugSdk<EngineAnalyticsSdk>(std::make_shared<LocalEngineAnalytics>());
}

}  // namespace platform
