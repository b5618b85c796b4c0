#pragma once

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Online/Sdk/FirebaseSdk.h"

namespace sumlace {

HOST_ENUM(FireBaseMessageType, Daily, Upgrade);

/// Acts on push messages: reports clicks, opens the store or a page, and offers coin rewards.
class FireBasePushManager : public VelkSingleton<FireBasePushManager> {
public:
    /// Any thread may call; the steps below then run on the main thread.
    void DealMessage(const FirebaseMessage& message);

    void SolveMessage(const FirebaseMessage& message);
    void TEHandlePassThroughAction(const TextDic& data);
    void HandlePushMsg(const TextDic& data);

    /// The "passthrough_params" object inside the JSON text "te_extras"; nothing when there is none.
    static std::optional<TextDic> PassThroughParams(const TextDic& data);
    /// What a reward action offers; nothing when its amount is no whole number or is negative.
    static std::optional<int> RewardCoins(const TextDic& data);
    /// http or https, a host name with a dot in it, and perhaps a plain path.
    static bool IsUrl(std::string_view str);
};

}  // namespace sumlace
