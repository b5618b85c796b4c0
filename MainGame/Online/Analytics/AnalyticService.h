#pragma once

#include <atomic>

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Online/Analytics/GAnalyticKey.h"

namespace sumlace {

struct UserInfoData;

/// The game's one entry for analytics: it starts the SDKs and hands every event and user property to all of them.
/// Main thread only, except where a comment says otherwise.
class AnalyticService : public VelkSingleton<AnalyticService> {
public:
    void InitSDK();
    void OnAPause(bool pause);

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const ParamDic& eventDic, bool adjustRevenue = false);
    void LogEvent(const std::string& eventName, std::string key, ParamValue value);
    void LogEvent(const std::string& eventName, std::string key1, ParamValue value1, std::string key2,
                  ParamValue value2);
    /// Posts the event to our own game server.
    void LogEventToCorvi(const std::string& eventName, const ParamDic& eventDic);
    std::optional<std::string> AdjustToken(const std::string& eventName) const;

    /// The developers' list. It is empty in a production build.
    const GAnalyticKey::AnalyticItemList& AllAnalyticItemDic() const { return _allAnalyticItemDic; }
    void DeleteAnalyticItemDic();
    void SaveAnalyticItemDicStr() const;
    std::optional<GAnalyticKey::AnalyticItemList> LoadAnalyticItemDicStr() const;

    void UploadUserInfo(const UserInfoData& userInfoData);

    // These may be called on any thread.
    void SetUserPropThinkingAnalytic(const ParamDic& dict);
    void SetUserPropThinkingAnalytic(std::string key, ParamValue value);
    void SetFirebaseInstanceId(const std::string& userPseudoId);
    void UserSet(const std::string& token);
    void TETrackMessageReceived(const TextDic& data);
    void AdjustGetGoogleAdIdCallback(const std::string& googleAdId);
    void AdjustAttributionChangedCallback(const TextDic& attributionDic);

    void GetDeviceToken(const std::string& deviceToken);
    void FBLogFirstInstalltEvent();
    void AdjustImpressDataLog(const ParamDic& impressDataDic, const ParamValue& revenue);
    /// The ad plugin reports impressions itself, so there is nothing to do.
    void AdImpressionTrackedEvent(const std::string& /*sid*/, const std::string& /*stype*/) {}

private:
    void FanOut(const std::string& eventName, const std::optional<ParamDic>& eventDic, bool adjustRevenue);
    void RecordForDevelopers(const std::string& eventName, const std::optional<ParamDic>& eventDic);

    GAnalyticKey::AnalyticItemList _allAnalyticItemDic;
    std::atomic<bool> _initTA = false;
};

}  // namespace sumlace
