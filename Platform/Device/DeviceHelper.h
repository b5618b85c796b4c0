#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

/// Puts the desktop's stand-in for the phone's device helper behind the Java bridge. Permissions count as granted,
/// the gallery is the desktop's file chooser, and what a desktop lacks is logged. `storePage` gives the address that
/// rating the game opens.
void InstallDeviceHelper(std::function<std::string()> storePage = {});

/// What the player picks from the gallery on the virtual clock, where no real chooser is ever started. Until this is
/// called, the player cancels.
void SetGalleryPicture(std::filesystem::path picture);

}  // namespace platform
