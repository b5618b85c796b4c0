/*
 * Turns a JSON message from the plugin into one of the typed events in AllEvents. OnMessage
 * accepts the method name, OnVynCallback parses the text and looks its type up in Routes, and the
 * Raise overload for that event's signature reads the arguments and calls the subscribers. The
 * events live apart from the component, in an AppStatic object that every receiver shares. A new
 * message needs a constant in Messages, an event in AllEvents and a row in Routes.
 */
#include "MainGame/Ads/VynSdk/Bridges/VynSdkCallbacks.h"

#include <stdexcept>
#include <string_view>
#include <variant>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Json.h"
#include "Host/Base/Log.h"
#include "MainGame/Ads/VynSdk/Constants/Messages.h"
#include "MainGame/Ads/VynSdk/Utils/VynLogger.h"
#include "MainGame/Ads/VynSdk/Utils/VynSdkUtils.h"

namespace sumlace {
namespace {

using namespace Messages;
using namespace VynSdkUtils;
using All = VynSdkCallbacks::AllEvents;

// Links a message type to a member of AllEvents. The variant has one alternative for each event
// signature, so an event with a new signature needs an alternative here and a Raise overload as
// well.
struct Route {
    std::string_view type;
    std::variant<host::Signal<> All::*, host::Signal<bool> All::*, AdEvent All::*, AdFailureEvent All::*,
                 AdRewardEvent All::*>
        event;
};

// The events are declared in the bases of AllEvents, and their member pointers convert to pointers
// into AllEvents. Each type should have one row, as the lookup doesn't stop at the first match and
// a second row would raise a second event.
constexpr Route Routes[] = {
    {CallbackTypeSDKInitialized, &All::OnSdkInitializedCallback},
    {CallbackTypeConsentCheckResult, &All::OnConsentCheckResultCallback},
    {CallbackTypeConsentDialogDismiss, &All::OnConsentDialogDismissCallback},
    {CallbackTypeInterstitialLoaded, &All::OnInterstitialAdLoadedCallback},
    {CallbackTypeInterstitialLoadFailed, &All::OnInterstitialAdLoadFailedCallback},
    {CallbackTypeInterstitialDisplayed, &All::OnInterstitialAdDisplayedCallback},
    {CallbackTypeInterstitialDisplayFailed, &All::OnInterstitialAdFailedToDisplayCallback},
    {CallbackTypeInterstitialClicked, &All::OnInterstitialAdClickedCallback},
    {CallbackTypeInterstitialOpened, &All::OnInterstitialAdOpenedCallback},
    {CallbackTypeInterstitialClosed, &All::OnInterstitialAdClosedCallback},
    {CallbackTypeOpenAdLoaded, &All::OnOpenAdLoadedCallback},
    {CallbackTypeOpenAdLoadFailed, &All::OnOpenAdLoadFailedCallback},
    {CallbackTypeOpenAdDisplayed, &All::OnOpenAdDisplayedCallback},
    {CallbackTypeOpenAdDisplayFailed, &All::OnOpenAdFailedToDisplayCallback},
    {CallbackTypeOpenAdClicked, &All::OnOpenAdClickedCallback},
    {CallbackTypeOpenAdOpened, &All::OnOpenAdOpenedCallback},
    {CallbackTypeOpenAdClosed, &All::OnOpenAdClosedCallback},
    {CallbackTypeRvLoaded, &All::OnRvAdLoadedCallback},
    {CallbackTypeRvLoadFailed, &All::OnRvAdLoadFailedCallback},
    {CallbackTypeRvDisplayed, &All::OnRvAdDisplayedCallback},
    {CallbackTypeRvDisplayFailed, &All::OnRvAdFailedToDisplayCallback},
    {CallbackTypeRvClicked, &All::OnRvAdClickedCallback},
    {CallbackTypeRvOpened, &All::OnRvAdOpenedCallback},
    {CallbackTypeRvClosed, &All::OnRvAdClosedCallback},
    {CallbackTypeRvRewarded, &All::OnRvAdRewardedCallback},
    {CallbackTypeBannerLoaded, &All::OnBannerLoadedCallback},
    {CallbackTypeBannerLoadFailed, &All::OnBannerLoadFailedCallback},
    {CallbackTypeBannerClicked, &All::OnBannerClickedCallback},
    {CallbackTypeBannerOpened, &All::OnBannerOpenedCallback},
    {CallbackTypeBannerClosed, &All::OnBannerClosedCallback},
    {CallbackTypeBannerExpanded, &All::OnBannerExpandedCallback},
    {CallbackTypeBannerCollapsed, &All::OnBannerCollapsedCallback},
    {CallbackTypeMRecLoaded, &All::OnMRecLoadedCallback},
    {CallbackTypeMRecLoadFailed, &All::OnMRecLoadFailedCallback},
    {CallbackTypeMRecClicked, &All::OnMRecClickedCallback},
    {CallbackTypeMRecOpened, &All::OnMRecOpenedCallback},
    {CallbackTypeMRecClosed, &All::OnMRecClosedCallback},
    {CallbackTypeMRecExpanded, &All::OnMRecExpandedCallback},
    {CallbackTypeMRecCollapsed, &All::OnMRecCollapsedCallback},
};

// An event's signature says which arguments its message carries.

void Raise(host::Signal<>& event, const host::Json&) {
    event();
}
void Raise(host::Signal<bool>& event, const host::Json& message) {
    event(ShouldShow(message));
}
void Raise(AdEvent& event, const host::Json& message) {
    event(AdID(message));
}
// The arguments are read before the event is called, so if a reader throws, no subscriber has run
// yet.
void Raise(AdFailureEvent& event, const host::Json& message) {
    event(AdID(message), AdError(message));
}
void Raise(AdRewardEvent& event, const host::Json& message) {
    event(AdID(message), RewardLabel(message), RewardAmount(message));
}

}  // namespace

All& VynSdkCallbacks::Events() {
    return host::AppStatic<All>();
}

host::Handle<VynSdkCallbacks>& VynSdkCallbacks::Instance() {
    return host::AppStatic<host::Handle<VynSdkCallbacks>>();
}

void VynSdkCallbacks::Awake() {
    // Later receivers leave the first in place, and InitCallbacks relies on this to notice a
    // duplicate. A receiver that isn't the Instance still raises events for the messages it gets,
    // since nothing below checks for it.
    if (!Instance()) Instance() = this;
}

bool VynSdkCallbacks::OnMessage(const std::string& method, const std::string& argument) {
    // False means only that the method has another name; the content of the argument plays no part
    // in it.
    if (method != "OnVynCallback") return false;
    host::Guarded("VynSdkCallbacks::OnVynCallback", [&] { OnVynCallback(argument); });
    return true;
}

void VynSdkCallbacks::OnVynCallback(const std::string& properties) {
    VynLogger::D("OnVynCallback:" + properties);
    const std::optional<host::Json> message = Json2Dict(properties);
    // Text that Json2Dict can't turn into an object ends here, before the type is read.
    if (!message) throw std::invalid_argument("the ad plugin sent a message that is no JSON object");

    const std::string type = CallbackType(*message);
    for (const Route& route : Routes) {
        // The visit picks the Raise overload from the member pointer's type. Applying the pointer
        // to Events() gives a reference to the shared event, so the subscribers called are the
        // registered ones and not those of a copy.
        if (route.type == type) std::visit([&](auto event) { Raise(Events().*event, *message); }, route.event);
    }
}

}  // namespace sumlace
