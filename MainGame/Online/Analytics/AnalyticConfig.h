#pragma once

#include "Host/Runtime/Settings.h"

// The ids with which the SDKs are started. They are secrets of a deployment: never log them.
namespace sumlace::AnalyticConfig {

inline std::string AdjustId() {
    return host::Settings::String("analytics.adjust_app_token");
}

}  // namespace sumlace::AnalyticConfig

namespace sumlace::ThinkingAnalyticsConfig {

inline std::string APP_ID() {
    return host::Settings::String("analytics.thinkingdata_app_id");
}

inline std::string SERVICE_URL() {
    return host::Settings::String("analytics.thinkingdata_url");
}

}  // namespace sumlace::ThinkingAnalyticsConfig
