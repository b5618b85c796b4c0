#pragma once

#include "MainGame/Online/Sdk/ParamValue.h"
#include "MainGame/Online/Sdk/SdkSocket.h"

namespace sumlace {

/// The ThinkingData analytics SDK. Any thread may call. Properties are a JSON object, since they may be nested.
class ThinkingDataSdk {
public:
    enum class Mode { Normal, Debug };
    enum AutoEvent { AppStart = 1, AppEnd = 2, AppCrash = 16, AppInstall = 32 };

    struct Token {
        std::string appId;
        std::string serverUrl;
        Mode mode = Mode::Normal;
        int utcOffsetSeconds = 0;
    };

    virtual ~ThinkingDataSdk() = default;

    virtual void Start(const Token&) {}
    virtual void EnableLog(bool) {}
    /// A sum of AutoEvent flags.
    virtual void EnableAutoTrack(int) {}
    virtual void Track(const std::string& /*name*/, const host::Json& /*properties*/) {}
    /// An empty `appId` means the default instance.
    virtual void UserSet(const ParamDic& /*properties*/, const std::string& /*appId*/) {}
    virtual void Flush() {}
};

}  // namespace sumlace
