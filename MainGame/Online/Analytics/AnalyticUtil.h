#pragma once

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Online/CallbackList.h"
#include "MainGame/Online/Sdk/AdjustSdk.h"

namespace sumlace {

/// Starts and calls Adjust, Facebook, ThinkingData and the engine's analytics. Main thread only, except where a
/// comment says otherwise.
class AnalyticUtil : public VelkSingleton<AnalyticUtil> {
public:
    /// The keys of an ad impression's dictionary.
    struct AdRevenueInfo {
        static constexpr char adUnitIdentifier[] = "adUnitIdentifier";
        static constexpr char networkName[] = "networkName";
        static constexpr char placement[] = "placement";
    };

    void InitAdjustSDK(const std::string& adjustId, bool isProduction);
    void InitFacebookSDK();
    void InitThinkingAnalytics(const std::string& taAppId, const std::string& taServerUrl, bool isProduction);
    void OnAPause(bool pause);

    /// `eventName` is the event's Adjust token. With `adjustRevenue`, "revenue" and "currency" are its revenue.
    void AdjustLogEvent(const std::string& eventName, const std::optional<ParamDic>& eventDic, bool adjustRevenue);
    void AdjustImpressDataLog(const ParamDic& impressDataDic, const ParamValue& revenue);
    /// The engine's analytics, which gets an event with too many parameters without any.
    void ArdoLogEvent(const std::string& eventName, const std::optional<ParamDic>& eventDic);
    void FBLogEvent(const std::string& eventName, const std::optional<ParamDic>& dic,
                    std::optional<float> valueToSum = {});
    /// Waits for Facebook to be ready.
    void FBLogFirstInstalltEvent();

    // These may be called on any thread.
    void UserSet(const std::string& token, const std::string& taAppId);
    void TETrackMessageReceived(const TextDic& data);
    void SetDeviceToken(const std::string& deviceToken);
    void AttributionChangedCallback(const AdjustSdk::Attribution& attribution);

    // Raised on a thread of the SDK.
    CallbackList<const std::string&> AdjustGetGoogleAdIdCallback;
    CallbackList<const TextDic&> AdjustAttributionChangedCallback;
};

}  // namespace sumlace
