#pragma once

#include <atomic>

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Online/CallbackList.h"
#include "MainGame/Online/Sdk/FirebaseSdk.h"

namespace sumlace {

enum class RemoteType { Bool, String, Long, Int, Double, Float, Other };

/// The only class that talks to Firebase. What happens next is up to whoever listens to its four events.
class FirebaseUtil : public VelkSingleton<FirebaseUtil> {
public:
    void InitSDK();
    bool IsInited() const { return _isInit; }
    /// The analytics instance id; "" until it has arrived.
    std::string UserPseudoId() const;

    void LogEvent(const std::string& eventName, const std::optional<ParamDic>& eventDic);
    void SetUserProperty(const std::string& property, const std::string& value);
    void LogException(const std::exception& exception);

    void InitDefaultValuesAndFetch(const ParamDic& defaultValueDic);
    /// The default of FirebaseConfig when the value doesn't read as that type or doesn't fit it; null without one.
    ParamValue GetRemoteConfigValue(std::string_view key, RemoteType type) const;
    /// The type in which a key with that default is read.
    static RemoteType TypeOfDefault(const ParamValue& defaultValue);

    void InitMessage(bool haveNotificationLimits);
    /// `onToken` runs on a worker thread.
    void GetPushTokenAsync(TextResultCallBack onToken);

    /// Raised on the main thread, just before IsInited turns true.
    CallbackList<> FirebaseInitSuccessCallBack;
    // These are raised on a worker thread. The fetched values are active by then.
    CallbackList<> RemoteConfigFetchSuccessCallBack;
    CallbackList<const FirebaseMessage&> MessageReceiveSuccessCallBack;
    CallbackList<const std::string&> TokenReceiveSuccessCallBack;

private:
    void OnDependenciesChecked(DependencyStatus status);
    void OnInstanceId(const std::string& id);
    void OnFetchEnd(RemoteConfigSdk::FetchEnd end);

    std::atomic<bool> _isInit = false;
    mutable std::mutex _idMutex;
    std::string _userPseudoId;
};

}  // namespace sumlace
