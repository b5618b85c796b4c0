#pragma once

namespace platform {

/// Plugs in stand-ins for Adjust, Facebook, ThinkingData and the engine's analytics. Each only keeps a Journal.
void InstallLocalAnalytics();

}  // namespace platform
