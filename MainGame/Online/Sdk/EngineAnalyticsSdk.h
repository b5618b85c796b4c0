/*
 * Drops custom events by default; an implementation overrides CustomEvent, and nothing here
 * enforces MaxParameters.
 */
#pragma once

#include "MainGame/Online/Sdk/ParamValue.h"
#include "MainGame/Online/Sdk/SdkSocket.h"

namespace sumlace {

/// The engine's own analytics.
class EngineAnalyticsSdk {
public:
    static constexpr size_t MaxParameters = 10;

    virtual ~EngineAnalyticsSdk() = default;

    virtual void CustomEvent(const std::string& /*name*/, const std::optional<ParamDic>&) {}
};

}  // namespace sumlace
