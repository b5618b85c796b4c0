#pragma once

#include <atomic>

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Online/Firebase/GFirebaseKey.h"
#include "MainGame/Online/Sdk/FirebaseSdk.h"

namespace sumlace {

/// What the game wants from Firebase: remote config with defaults, the update check, the push token, the instance id.
class FirebaseService : public VelkSingleton<FirebaseService> {
public:
    /// A newer version that asks to be installed.
    struct FirebaseUpdateInfo {
        std::string UpdateText;
        bool CanClose = false;
        std::string UpgdateVersion;
    };

    void InitSDK();
    bool IsFetchRemoteSuccess() const { return _isFetchRemoteSuccess; }

    // The remote value when it can be read as that type, else the default of FirebaseConfig.
    int GetIntRemoteConfig(std::string_view key) const;
    bool GetBoolRemoteConfig(std::string_view key) const;
    std::string GetStringRemoteConfig(std::string_view key) const;
    float GetFloatRemoteConfig(std::string_view key) const;

    std::optional<FirebaseUpdateInfo> UpdateCheck() const;
    bool GDPRCheck() const;
    /// There is no gift for returning players.
    std::nullopt_t ReturnedGiftCheck() const { return std::nullopt; }

    /// The analytics instance id; "" until it is known.
    std::string UserPseudoId() const;
    /// `onToken` runs on the main thread, with nothing when the request failed.
    void GetPushTokenAsnyc(host::Lifetime owner, TextResultCallBack onToken);

    void LogEvent(const std::string& eventName, const std::optional<ParamDic>& eventDic);
    void LogException(const std::exception& exception);

private:
    void OnInitSuccess();
    void OnFetchSuccess();
    void UseFetchedConfig();

    std::atomic<bool> _isFetchRemoteSuccess = false;
};

}  // namespace sumlace
