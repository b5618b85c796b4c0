#pragma once

#include "MainGame/Ads/VynSdk/Bridges/VynSdkBridge.h"

/// What concerns the ad SDK as a whole: options, consent and user data. Ads are loaded and shown by VynAdHandler.
namespace sumlace::VynAdSdk {

using Text = VynSdkBase::Text;

/// The network that the handler works with, whatever the plugin's own default is.
Mediation GetMediation();
/// Switches both the SDK's log and the plugin's debug mode.
void EnableDebug(bool enable);
/// The plugin has no such switch.
inline void enableFBEvents(bool /*enable*/) {}

inline bool IsSdkInitialized() {
    return VynSdkBridge().IsSdkInitialized();
}
inline std::string GetSdkVersion() {
    return VynSdkBridge().GetSdkVersion();
}
inline void SetDefaultMediation(Mediation mediation) {
    VynSdkBridge().SetDefaultMediation(mediation);
}
inline void SwitchMediation(Mediation mediation) {
    VynSdkBridge().SwitchMediation(mediation);
}
inline void ShowMediationDebugger() {
    VynSdkBridge().ShowMediationDebugger();
}
inline void OnRemoteConfigFetchCompleted() {
    VynSdkBridge().OnRemoteConfigFetchCompleted();
}

inline bool IsSubjectToGdpr() {
    return VynSdkBridge().IsSubjectToGdpr();
}
inline bool ShowConsentDialog(bool force) {
    return VynSdkBridge().ShowConsentDialog(force);
}
inline void SetHasUserConsent(bool isConsent) {
    VynSdkBridge().SetHasUserConsent(isConsent);
}

inline void SetAdjustTokens(const VynAdjustTokens& tokens) {
    VynSdkBridge().SetAdjustTokens(tokens);
}
inline int GetFrequencyOfEvent(CountedEvent event) {
    return VynSdkBridge().GetFrequencyOfEvent(event);
}
inline double GetLtAdValue() {
    return VynSdkBridge().GetLtAdValue();
}
inline void SetGameLevel(int currentLevel) {
    VynSdkBridge().SetGameLevel(currentLevel);
}
inline void SetUserId(Text userIdentifier) {
    VynSdkBridge().SetUserId(userIdentifier);
}
inline void SetExtraParameter(Text key, Text value) {
    VynSdkBridge().SetExtraParameter(key, value);
}
inline void SetDayCountSinceInstall(int dayCount) {
    VynSdkBridge().SetDayCountSinceInstall(dayCount);
}
inline void SetIsLogTaEvent(bool isLog) {
    VynSdkBridge().SetIsLogTaEvent(isLog);
}
inline bool IsLogTaEvent() {
    return VynSdkBridge().IsLogTaEvent();
}
inline void SetIsLogFirebaseAdImpressionEvent(bool isLog) {
    VynSdkBridge().SetIsLogFirebaseAdImpressionEvent(isLog);
}
inline bool IsLogFirebaseAdImpressionEvent() {
    return VynSdkBridge().IsLogFirebaseAdImpressionEvent();
}
inline void TrackEvent(Text eventName, const std::optional<AdEventParameters>& parameters) {
    VynSdkBridge().TrackEvent(eventName, parameters);
}

}  // namespace sumlace::VynAdSdk
