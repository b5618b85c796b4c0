#pragma once

namespace platform {

/// Plugs our stand-ins into the sockets of the analytics and Firebase SDKs, and starts the local server for every
/// root and page that the settings leave empty. Call it after the Runtime exists and before the game starts.
void InstallOnlineServices();

}  // namespace platform
