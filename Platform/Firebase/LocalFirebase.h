#pragma once

namespace platform {

/// Plugs in stand-ins for every part of Firebase: journals for analytics and the crash log, a file for remote config
/// and an inbox folder for push messages.
void InstallLocalFirebase();

}  // namespace platform
