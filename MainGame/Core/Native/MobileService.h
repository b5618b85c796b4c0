#pragma once

#include <optional>
#include <string>
#include <utility>

#include "MainGame/Core/Base/VelkSingleton.h"

namespace sumlace {

/// The ids of this device.
class MobileService : public VelkSingleton<MobileService> {
public:
    void Init();

    /// Nothing without the device helper.
    const std::optional<std::string>& UUID() const { return _uuid; }
    const std::string& IDFV() const { return _idfv; }
    /// The push token: nothing until the device helper has sent one.
    const std::optional<std::string>& DeviceToken() const { return _deviceToken; }
    void SetDeviceToken(std::string token) { _deviceToken = std::move(token); }

    /// Empty until the attribution SDK has reported it.
    std::string GoogleAdId;

private:
    std::optional<std::string> _uuid;
    std::string _idfv;
    std::optional<std::string> _deviceToken;
};

}  // namespace sumlace
