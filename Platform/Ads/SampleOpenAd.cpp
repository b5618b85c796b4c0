/*
 * Keeps at most one ad available: Fetch makes it so after a delay, and ShowIfAvailable uses it up
 * and reports the show and the dismissal.
 */
#include "Platform/Ads/SampleOpenAd.h"

#include "Host/Java/Java.h"
#include "Platform/Ads/SampleAdNetwork.h"

namespace platform {
namespace {

void Emit(const char* method, const char* argument = "") {
    host::Java::SendMessage("VelkManager", method, argument);
}

}  // namespace

void SampleOpenAd::Init() {
    Emit("EmitGoogleOpenAdsInitSuccess", "true");
}

void SampleOpenAd::Fetch() {
    // Repeated calls neither restart the wait nor fetch a second ad.
    if (_available || _fetching.IsPending()) return;
    _fetching = host::Delay(this, SampleAdNetwork::ReplySeconds, [this] { _available = SampleAdNetwork::HasFill(); });
}

void SampleOpenAd::ShowIfAvailable() {
    if (!_available || _card.IsOpen()) return;
    // The next show needs another Fetch.
    _available = false;
    _card.OpenFullScreen("AdInterstitial", [] { Emit("EmitGoogleOpenAdsDismissEvent"); });
    Emit("EmitGoogleOpenAdsShowEvent");
}

}  // namespace platform
