#pragma once

#include "Host/Scene/Component.h"

namespace sumlace {

/// Receives what the device helper sends unasked: the push token and the install referrer. Its object must be named
/// "ArdoNativeInterface".
class ArdoNativeInterface : public host::Component {
protected:
    bool OnMessage(const std::string& method, const std::string& argument) override;

private:
    void SetDeviceToken(const std::string& token);
    void InstallReferrrerCallBack(const std::string& trackerName);
};

}  // namespace sumlace
