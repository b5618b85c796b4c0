#pragma once

namespace platform {

/// Puts our stand-in for the ad plugin behind the Java bridge: the plugin class, its token builder, the bundle and
/// the app-open helper. It serves sample ads of our own (see docs/ads.md). Call once, before the game starts.
void InstallAdPlugin();

}  // namespace platform
