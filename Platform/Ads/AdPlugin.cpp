/*
 * Registers the Java classes that the game calls for ads, remote settings, consent and analytics,
 * and answers them from C++. Each Define helper adds one group of methods to the plugin class, and
 * most methods only forward to a shared SampleAdNetwork, SampleConsent or SDK object. Results of
 * loading and showing come back later as messages, not as return values. Method names and
 * parameter types are the contract with the caller, so a change to either must be made on both
 * sides.
 */
#include "Platform/Ads/AdPlugin.h"

#include <utility>

#include "Host/Base/AppStatic.h"
#include "Host/Java/Java.h"
#include "MainGame/Online/Sdk/FirebaseSdk.h"
#include "Platform/Ads/SampleAdNetwork.h"
#include "Platform/Ads/SampleConsent.h"
#include "Platform/Ads/SampleOpenAd.h"

namespace platform {
namespace {

using host::JavaObject;
using host::JavaRef;
using host::JavaString;
using sumlace::ParamDic;
using sumlace::RemoteValue;
using Text = const std::string&;

struct Options {
    int mediation = 0;
    bool logTaEvent = false;
    bool logFirebaseAdImpressionEvent = false;
};

Options& PluginOptions() {
    return host::AppStatic<Options>();
}
SampleAdNetwork& Network() {
    return host::AppStatic<SampleAdNetwork>();
}
SampleConsent& Consent() {
    return host::AppStatic<SampleConsent>();
}
SampleOpenAd& OpenAd() {
    return host::AppStatic<SampleOpenAd>();
}

/// Defines a method that tunes or informs a real network, and that sample ads have no use for.
template <class... Params>
void Accept(JavaObject& plugin, Text method) {
    // Params are ignored but still give the lambda the method's signature; `Accept<>` defines a
    // method without parameters.
    plugin.Define(method, [](Params...) {});
}

void DefineStart(JavaObject& plugin) {
    // One setter serves three method names, so the platform set last is what getPlatform returns.
    const auto setMediation = [](int mediation) { PluginOptions().mediation = mediation; };
    plugin.Define("getSdkVersion", [] { return std::string("1.0.0-sample"); })
        .Define("initializeSdk", [] { Network().Initialize(); })
        .Define("initializeSdkWithMediation",
                [setMediation](int mediation) {
                    // Stored before the start, so getPlatform is right by the time the SDK reports
                    // that it is initialised.
                    setMediation(mediation);
                    Network().Initialize();
                })
        .Define("isSdkInitialized", [] { return Network().IsInitialized(); })
        .Define("getPlatform", [] { return PluginOptions().mediation; })
        .Define("setDefaultMediationPlatform", setMediation)
        .Define("switchMediationPlatform", setMediation)
        .Define("showMediationDebugger", [] { Network().ShowDebugger(); });
    Accept<bool>(plugin, "enableDebug");
}

// Yields the fallback in two cases: the key has no value, or `read` cannot turn the value into a
// T.
template <class T>
T Remote(Text key, std::optional<T> (RemoteValue::*read)() const, T fallback) {
    const std::optional<RemoteValue> value = sumlace::Sdk<sumlace::RemoteConfigSdk>().GetValue(key);
    return value ? ((*value).*read)().value_or(fallback) : fallback;
}

void DefineRemoteConfig(JavaObject& plugin) {
    plugin.Define("getRcString", [](Text key, const JavaString& fallback) {
        // Text needs no conversion, so only a missing key leads to the fallback here.
        const std::optional<RemoteValue> value = sumlace::Sdk<sumlace::RemoteConfigSdk>().GetValue(key);
        return value ? JavaString(value->text) : fallback;
    });
    plugin.Define("getRcInt", [](Text key, int fallback) {
        // Read as 64 bits so that a number too large for an int is noticed, not cut short:
        // 3000000000 with a fallback of 5 returns 5.
        const int64_t value = Remote<int64_t>(key, &RemoteValue::AsLong, fallback);
        return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
    });
    plugin.Define("getRcDouble",
                  [](Text key, double fallback) { return Remote(key, &RemoteValue::AsDouble, fallback); });
    plugin.Define("getRcBool", [](Text key, bool fallback) { return Remote(key, &RemoteValue::AsBool, fallback); });
    Accept<>(plugin, "onRemoteConfigFetchCompleted");
}

// The static methods are passed as they are; the other two need the shared SampleConsent, which
// holds the link and the dialog.
void DefineConsent(JavaObject& plugin) {
    plugin.Define("initConsentManager", [](int /*tool*/, Text link) { Consent().Init(link); })
        .Define("isSubjectToGDPR", &SampleConsent::IsSubjectToGdpr)
        .Define("showConsentDialog", [](bool force) { return Consent().ShowDialog(force); })
        .Define("setHasUserConsent", &SampleConsent::SetHasUserConsent);
}

// Builds the method names from the format's name. Banner gives isBannerReady, loadBanner,
// showBanner, hideBanner and destroyBanner. Rv gives isRvReady and showRv, but its two tuning
// methods are spelled setRewardedExtraParametersForMax and setRVReloadAfterFailed, hence the
// special cases.
void DefineFormat(JavaObject& plugin, SampleFormat format) {
    const std::string name = host::EnumName(format);
    const bool isVideo = format == SampleFormat::Rv;
    plugin.Define("is" + name + "Ready", [](Text id) { return Network().IsReady(id); });
    plugin.Define("destroy" + name, [](Text id) { Network().Destroy(id); });
    Accept<Text, Text, Text>(plugin, "set" + (isVideo ? "Rewarded" : name) + "ExtraParametersForMax");

    // These two formats lie on the screen beside the game, so they have a position and can be
    // hidden and shown again. The others cover the screen once for each load.
    if (format == SampleFormat::Banner || format == SampleFormat::MRec) {
        plugin.Define("load" + name, [format](Text id, int position, Text) { Network().Load(format, id, position); });
        plugin.Define("show" + name, [](Text id, Text) { Network().SetViewWanted(id, true); });
        plugin.Define("hide" + name, [](Text id) { Network().SetViewWanted(id, false); });
        Accept<Text, bool>(plugin, "enable" + name + "AutoRefresh");
    } else {
        plugin.Define("load" + name, [format](Text id, Text) { Network().Load(format, id); });
        // The format is passed along because the id may never have been loaded, and a failure must
        // still be reported under the right format.
        plugin.Define("show" + name, [format](Text id, Text) { Network().ShowFullScreen(format, id); });
        Accept<Text, bool>(plugin, "set" + (isVideo ? "RV" : name) + "ReloadAfterFailed");
    }
}

void LogEvent(Text name, const std::optional<ParamDic>& parameters) {
    sumlace::Sdk<sumlace::FirebaseAnalyticsSdk>().LogEvent(name, parameters);
}

void DefineAnalytics(JavaObject& plugin) {
    for (const auto& [name, field] :
         {std::pair("LogTaEvent", &Options::logTaEvent),
          std::pair("LogFirebaseAdImpressionEvent", &Options::logFirebaseAdImpressionEvent)}) {
        // Refers to the field itself, so the setter and the getter share it and do not depend on
        // the loop variables. LogTaEvent gives setIsLogTaEvent and isLogTaEvent.
        bool& isOn = PluginOptions().*field;
        plugin.Define(std::string("setIs") + name, [&isOn](bool on) { isOn = on; });
        plugin.Define(std::string("is") + name, [&isOn] { return isOn; });
    }
    plugin.Define("trackEvent", [](Text name, const JavaRef& bundle) {
        // A null bundle logs the event without parameters. Any other object must hold a ParamDic,
        // as those from NewBundle do, or any_cast throws. The entries are copied, so later puts do
        // not change the logged event.
        LogEvent(name, bundle ? std::optional(std::any_cast<ParamDic>(bundle->state)) : std::nullopt);
    });
    plugin.Define("reportShowAdLimitedByClient", [](Text id, Text placement, Text limitation) {
        LogEvent("Ad_Show", ParamDic{{"AdUnitId", id}, {"Placement", placement}, {"Limitation", limitation}});
    });

    // Samples earn nothing, so there is never any revenue to count or to attribute.
    plugin.Define("getFrequencyOfEvent", [](int /*event*/) { return 0; });
    plugin.Define("getLtAdValue", [] { return 0.0; });
    Accept<JavaRef>(plugin, "setAdjustTokens");
    Accept<int>(plugin, "setGameLevel");
    Accept<Text>(plugin, "setUserId");
    Accept<Text, Text>(plugin, "setExtraParameter");
    Accept<int>(plugin, "setDayCountSinceInstall");
}

JavaRef NewTokenBuilder() {
    JavaRef builder = std::make_shared<JavaObject>("com.adsdk.android.ads.VynAdjustTokens$Builder");
    // The builder owns these lambdas, so a shared pointer to itself inside them would form a cycle
    // and keep it alive for good.
    const std::weak_ptr<JavaObject> self = builder;
    for (const char* event : {"Top10", "Top20", "Top30", "Top40", "Top50", "Top60", "AdImpressionRevenue",
                              "TotalAdsRevenue001", "TotalAdsRevenueFB", "TotalAdsRevenueM", "TotalAdsRevenueN"}) {
        // Returns the builder so that calls can be chained; the token is dropped.
        builder->Define(std::string("tokenOf") + event, [self](Text /*token*/) { return self.lock(); });
    }
    builder->Define("build", [] { return std::make_shared<JavaObject>("com.adsdk.android.ads.VynAdjustTokens"); });
    return builder;
}

JavaRef NewBundle() {
    JavaRef bundle = std::make_shared<JavaObject>("android.os.Bundle");
    // The put methods write straight into the bundle's state through this reference, which avoids
    // a cycle of shared pointers. It holds as long as the state is not given another value.
    ParamDic& entries = bundle->state.emplace<ParamDic>();
    // The second argument is there only for its type, from which T is deduced; its value is not
    // used.
    const auto definePut = [&]<class T>(const char* method, T) {
        bundle->Define(method, [&entries](Text key, T value) { entries.emplace_back(key, value); });
    };
    definePut("putString", std::string());
    definePut("putInt", int32_t());
    definePut("putLong", int64_t());
    definePut("putFloat", float());
    definePut("putDouble", double());
    definePut("putBoolean", bool());
    return bundle;
}

// This helper has its own card and availability, apart from the plugin's OpenAd format, which
// DefineFormat sends through SampleAdNetwork.
void InstallOpenAdHelper() {
    const JavaRef manager = std::make_shared<JavaObject>("com.mopub.mobileads.AppOpenManager");
    manager->Define("fetchAd", [] { OpenAd().Fetch(); })
        .Define("isAdAvailable", [] { return OpenAd().IsAvailable(); })
        .Define("showAdIfAvailable", [] { OpenAd().ShowIfAvailable(); });
    host::Java::RegisterClass("com.mopub.mobileads.MyApplication")
        .Define("initMobileAds", &SampleOpenAd::Init)
        .SetField("appOpenManager", manager);
}

}  // namespace

void InstallAdPlugin() {
    JavaObject& plugin = host::Java::RegisterClass("com.vynsdk.vynforardo.VynArdoPlugin");
    DefineStart(plugin);
    DefineRemoteConfig(plugin);
    DefineConsent(plugin);
    DefineAnalytics(plugin);
    // Walks the enum, so a format added to SampleFormat gets its methods without a change here, by
    // way of the full-screen branch unless DefineFormat names it.
    for (const host::EnumEntry& format : host::EnumEntries<SampleFormat>()) {
        DefineFormat(plugin, static_cast<SampleFormat>(format.value));
    }

    // "<init>" is the JVM's name for a constructor, so creating either class from the game runs
    // the function given here.
    host::Java::RegisterClass("com.adsdk.android.ads.VynAdjustTokens$Builder").Define("<init>", &NewTokenBuilder);
    host::Java::RegisterClass("android.os.Bundle").Define("<init>", &NewBundle);
    InstallOpenAdHelper();
}

}  // namespace platform
